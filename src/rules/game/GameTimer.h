#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <stop_token>
#include <vector>

namespace grumbleton {

class Clock;

/// The game thread's pauses and waits, counted in ticks of 0.1 s. `signal`, `defer` and
/// `setGameOver` may be called from any thread.
class GameTimer {
public:
    /// Without a clock nothing ever sleeps. There is no time limit at first.
    explicit GameTimer(Clock* clock) : clock_(clock) {}

    /// How long a wait may last, plus a second of grace. 0 times out at once; -1 never does.
    void setPlayTime(float seconds);

    /// Waits until `done` holds. False when time ran out or the game ended first.
    bool start(const std::function<bool()>& done);
    /// A pause, which any signal cuts short. Inline: without a clock, as in every simulated game,
    /// it only runs what was deferred, if anything was.
    void wait(float seconds) {
        if (clock_ != nullptr) {
            waitOnClock(seconds);
        } else if (!isGameOver() && anyDeferred_.load(std::memory_order_acquire)) {
            runDeferred();
        }
    }

    /// Tells the game thread that a player did something.
    void signal() { ++signals_; }
    /// Take this before posting what the player is to react to, then pass it to `waitForSignal`.
    unsigned getSignalMark() const { return signals_; }
    bool waitForSignal(unsigned mark);

    /// Has the game thread run `task` during its next pause or wait.
    void defer(std::function<void()> task);

    /// Ends the current wait at once, and every later one.
    void setGameOver() {
        over_.store(true, std::memory_order_release);
        gameOver_.request_stop();
    }
    /// Read at nearly every step of play, so from a flag of its own rather than through the stop
    /// state that cuts the sleeps short.
    bool isGameOver() const { return over_.load(std::memory_order_acquire); }

private:
    void waitOnClock(float seconds);
    bool poll(int ticks, const std::function<bool()>& done);
    void runDeferred();

    Clock* clock_;
    int tickLimit_ = -1;
    std::atomic<unsigned> signals_ = 0;
    std::atomic<bool> over_{false};
    /// What cuts a sleep short; without a clock nothing sleeps, so it needs no shared state.
    std::stop_source gameOver_ =
        clock_ != nullptr ? std::stop_source() : std::stop_source(std::nostopstate);
    std::mutex deferredMutex_;
    std::vector<std::function<void()>> deferred_;
    /// Whether `deferred_` may hold a task, so that a poll with nothing to run takes no lock.
    std::atomic<bool> anyDeferred_{false};
};

} // namespace grumbleton
