#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <string>

namespace grumbleton::server {

/// What a peer may ask of the server, so that a few of them cannot shut the others out.
struct AdmissionLimits {
    /// New accounts, guests and registered alike, from one address and from all in a minute.
    int newAccountsPerAddress = 10;
    int newAccounts = 120;
    /// Wrong passwords, for one address or for one account, before each next guess must wait.
    int freeGuesses = 5;
    /// The wait after the first guess past those; it doubles with each one after, up to the most.
    std::chrono::seconds firstGuessDelay{2};
    std::chrono::seconds longestGuessDelay{15 * 60};
    /// Password hashes waiting for a thread, from one address.
    int queuedHashesPerAddress = 4;
};

/// The error code of a refusal that a later try may not meet: too many of something, for now.
constexpr int kBusy = 12;

/// Counts what the limits count. On the server's thread; the times are seconds of its clock.
class Admission {
    static constexpr std::int64_t kMinuteOfLogs = 60;

public:
    explicit Admission(const AdmissionLimits& limits) : limits_(limits) {}

    const AdmissionLimits& limits() const { return limits_; }

    /// Whether one more account may be made now. A refusal is logged once per address and minute.
    bool mayCreateAccount(const std::string& address, std::int64_t now) const;
    void countNewAccount(const std::string& address, std::int64_t now);
    /// Says, once a minute, that no more accounts can be made at all.
    void logFullStore(std::int64_t now);

    /// False while a guess from this address, or at this account, must wait.
    bool mayGuess(const std::string& address, const std::string& account, std::int64_t now);
    void countWrongGuess(const std::string& address, const std::string& account, std::int64_t now);
    /// A right password forgives the account its wrong ones.
    void countRightGuess(const std::string& account);

private:
    struct Guesses {
        int wrong = 0;
        std::int64_t lastWrong = 0;
        std::int64_t waitUntil = 0;
    };

    void forgetOld(std::int64_t now) const;
    void countWrong(Guesses& guesses, std::int64_t now) const;
    static bool isWaiting(const std::map<std::string, Guesses>& table, const std::string& key,
                          std::int64_t now);

    AdmissionLimits limits_;
    /// The times of the accounts made in the last minute, and the addresses that made them.
    mutable std::deque<std::pair<std::int64_t, std::string>> newAccounts_;
    mutable std::map<std::string, std::int64_t> refusalLoggedAt_;
    std::int64_t fullStoreLoggedAt_ = -kMinuteOfLogs;
    std::map<std::string, Guesses> guessesOfAddresses_;
    std::map<std::string, Guesses> guessesOfAccounts_;
};

} // namespace grumbleton::server
