/*
 * Limits new accounts within a sliding minute, and makes guesses wait longer as wrong ones add up
 * for an address or an account. Asking and counting are separate steps: a question adds nothing to
 * the counts, so the caller must report each new account and each guess's outcome afterwards.
 * Entries age out when the next question is asked.
 */
#include "server/Admission.h"

#include <algorithm>

#include "base/Log.h"

namespace grumbleton::server {
namespace {

constexpr std::int64_t kMinute = 60;

} // namespace

void Admission::forgetOld(std::int64_t now) const {
    // Accounts are appended as they are made, so while the clock does not run back the oldest
    // stands in front and the loop may stop at the first young one. An account made at 100 is gone
    // at 160.
    while (!newAccounts_.empty() && newAccounts_.front().first <= now - kMinute) {
        newAccounts_.pop_front();
    }
    std::erase_if(refusalLoggedAt_,
                  [&](const auto& logged) { return logged.second <= now - kMinute; });
}

bool Admission::mayCreateAccount(const std::string& address, std::int64_t now) const {
    forgetOld(now);
    const auto fromAddress =
        std::ranges::count(newAccounts_, address, &std::pair<std::int64_t, std::string>::second);
    const bool allowed = fromAddress < limits_.newAccountsPerAddress &&
                         std::ssize(newAccounts_) < limits_.newAccounts;
    // The insertion succeeds only if forgetOld has dropped the address's last logged refusal.
    if (!allowed && refusalLoggedAt_.try_emplace(address, now).second) {
        logWarning("server: no more new accounts for now from {}: {} in the last minute, {} in all",
                   address, fromAddress, newAccounts_.size());
    }
    return allowed;
}

void Admission::countNewAccount(const std::string& address, std::int64_t now) {
    newAccounts_.emplace_back(now, address);
}

void Admission::logFullStore(std::int64_t now) {
    if (now - fullStoreLoggedAt_ >= kMinuteOfLogs) {
        fullStoreLoggedAt_ = now;
        logWarning("server: every player id has been given out, and no new account can be made");
    }
}

bool Admission::isWaiting(const std::map<std::string, Guesses>& table, const std::string& key,
                          std::int64_t now) {
    const auto found = table.find(key);
    return found != table.end() && found->second.waitUntil > now;
}

bool Admission::mayGuess(const std::string& address, const std::string& account, std::int64_t now) {
    const auto isForgotten = [&](const auto& entry) {
        // The count starts anew only after a quiet spell as long as the longest wait.
        return entry.second.lastWrong <= now - limits_.longestGuessDelay.count() &&
               entry.second.waitUntil <= now;
    };
    std::erase_if(guessesOfAddresses_, isForgotten);
    std::erase_if(guessesOfAccounts_, isForgotten);
    return !isWaiting(guessesOfAddresses_, address, now) &&
           !isWaiting(guessesOfAccounts_, account, now);
}

void Admission::countWrong(Guesses& guesses, std::int64_t now) const {
    guesses.lastWrong = now;
    const int pastTheFree = ++guesses.wrong - limits_.freeGuesses;
    if (pastTheFree > 0) {
        // With the default limits the sixth wrong guess brings a wait of 2 seconds, the seventh 4,
        // and the fifteenth 2 << 9 = 1024, cut to 900. The cap of 20 keeps a long run from
        // shifting too far.
        const std::int64_t delay =
            std::min<std::int64_t>(limits_.firstGuessDelay.count() << std::min(pastTheFree - 1, 20),
                                   limits_.longestGuessDelay.count());
        guesses.waitUntil = now + delay;
    }
}

void Admission::countWrongGuess(const std::string& address, const std::string& account,
                                std::int64_t now) {
    countWrong(guessesOfAddresses_[address], now);
    countWrong(guessesOfAccounts_[account], now);
}

void Admission::countRightGuess(const std::string& account) {
    // The address keeps its own count, so one right password does not free it to try other
    // accounts.
    guessesOfAccounts_.erase(account);
}

} // namespace grumbleton::server
