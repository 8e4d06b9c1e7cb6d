#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

namespace grumbleton {
class Clock;
}

namespace grumbleton::server {

class Exchange;
struct World;

/// How long the server waits on people, and how often it speaks up in a running game.
struct ServerSettings {
    /// A room that waits for players fills its empty seats with the computer after this.
    std::chrono::milliseconds matchWait{10'000};
    /// Between two heartbeats of a running game.
    std::chrono::milliseconds heartbeat{20'000};
    /// Seats of a game that has not begun after this are given to the computer.
    std::chrono::milliseconds loadingWait{30'000};
    /// The longest wait between two looks at a practice under way in the academy, so that its end
    /// is heard of soon after the clock reaches it, even on a clock that is set.
    std::chrono::milliseconds practiceLook{60'000};
    /// The same for a started 3v3 fight and its time limit.
    std::chrono::milliseconds fightLook{60'000};
    /// What the games wait on; null for the system's. It must outlive the server.
    Clock* gameClock = nullptr;
    /// The pauses of the games, while cards move and the computer thinks, pass this many times
    /// faster; a person's time to answer stays as long.
    double gamePace = 1;
    /// A person's time to answer in those games passes this many times faster, for players that
    /// a script drives and that may let a question go by.
    double answerPace = 1;
    /// Once judgements, whose cards leave play, have used up the deck, nobody at a game may be able
    /// to hurt anybody any more, and it would go on for ever: a game still undecided after this
    /// many rounds ends with nobody winning.
    int mostRounds = 200;
    /// The chance of the n-th game from the start of the server is this seed plus n, so that a
    /// run repeats; without one, chance follows the time of day.
    std::optional<std::uint32_t> gameSeed{};
    /// The gift codes and what each brings (topics/redeem/GiftCodes.h), read at each redemption;
    /// empty, or a file that is not there, for none.
    std::filesystem::path giftCodes{};
};

/// The server's thread as a topic reaches it outside the requests: a game that runs on a thread of
/// its own, a room that waits for players.
class ServerThread {
public:
    virtual ~ServerThread() = default;

    /// Any thread. Nothing runs once the server has stopped.
    virtual void post(std::function<void()> task) = 0;
    /// On the server's thread, after the delay.
    virtual void after(std::chrono::milliseconds delay, std::function<void()> task) = 0;
    /// On the server's thread: runs the step as an exchange that no request began. It changes
    /// players' accounts with `edit(player)`, all stored in one transaction, and then sends its
    /// pushes. A step that throws or refuses changes nothing.
    virtual void act(const std::function<void(Exchange&)>& step) = 0;
    /// On the server's thread: sends an encoded message to the player's connection at once, if the
    /// player is logged in.
    virtual void send(std::uint16_t player, std::vector<std::uint8_t> frame) = 0;
    virtual const World& world() const = 0;
};

/// What lives as long as one server and outlasts its requests, such as the rooms: one object of
/// each type, made on first use from the server's thread, and used on that thread.
class Services {
public:
    explicit Services(ServerThread& thread) : thread_(thread) {}
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services() { clear(); }

    template <class Service>
    Service& get() {
        std::shared_ptr<void>& slot = items_[typeid(Service)];
        if (!slot) {
            slot = std::make_shared<Service>(thread_);
            order_.push_back(slot);
        }
        return *static_cast<Service*>(slot.get());
    }

    /// The newest first.
    void clear() {
        items_.clear();
        while (!order_.empty()) {
            order_.pop_back();
        }
    }

private:
    ServerThread& thread_;
    std::map<std::type_index, std::shared_ptr<void>> items_;
    std::vector<std::shared_ptr<void>> order_;
};

} // namespace grumbleton::server
