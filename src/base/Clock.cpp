/*
 * Gives real time from the standard clocks, and simulated time that moves when `advance` is
 * called. On the simulated clock, control passes between `advance` and the started threads through
 * one mutex, one condition variable, the list of sleepers and the count of running threads.
 * `advance` waits for the count to reach zero, moves time to the earliest deadline and wakes that
 * one sleeper. The thread lowers the count again when it next sleeps or its body ends.
 */
#include "base/Clock.h"

#include <algorithm>
#include <atomic>

namespace grumbleton {
namespace {

class SystemClock final : public Clock {
public:
    Duration now() const override { return sinceEpoch<std::chrono::steady_clock>(); }
    Duration calendarTime() const override { return sinceEpoch<std::chrono::system_clock>(); }

    void sleepFor(Duration duration, std::stop_token stop) override {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        // The predicate is never true, so a spurious wake-up goes back to waiting and just the
        // timeout or the stop ends it.
        std::condition_variable_any().wait_for(lock, stop, duration, [] { return false; });
    }

    std::jthread startThread(std::function<void(std::stop_token)> body) override {
        return std::jthread(std::move(body));
    }

private:
    template <typename Source>
    static Duration sinceEpoch() {
        return std::chrono::duration_cast<Duration>(Source::now().time_since_epoch());
    }
};

std::atomic<Clock*> installedClock = nullptr;

/// The manual clock that started this thread, if one did.
thread_local const ManualClock* startingClock = nullptr;

} // namespace

Clock& Clock::system() {
    static SystemClock clock;
    return clock;
}

Clock& Clock::current() {
    Clock* const clock = installedClock;
    return clock != nullptr ? *clock : system();
}

void Clock::install(Clock* clock) {
    installedClock = clock;
}

Clock::Duration ManualClock::now() const {
    const std::scoped_lock lock(mutex_);
    return now_;
}

Clock::Duration ManualClock::calendarTime() const {
    const std::scoped_lock lock(mutex_);
    return calendarOffset_ + now_;
}

void ManualClock::setCalendarTime(Duration sinceEpoch) {
    const std::scoped_lock lock(mutex_);
    // Keeps the difference, so the calendar runs on with `advance`: set to 1000 when `now_` is 40,
    // the offset is 960, and 10 later the calendar reads 1010.
    calendarOffset_ = sinceEpoch - now_;
}

void ManualClock::sleepFor(Duration duration, std::stop_token stop) {
    if (startingClock != this) {
        advance(duration);
        return;
    }
    std::unique_lock lock(mutex_);
    // The deadline is listed and the count lowered under one lock; otherwise `advance` could see
    // no running thread and pass this sleeper by.
    const auto sleeper = sleepers_.insert(sleepers_.end(), {now_ + duration});
    --runningThreads_;
    changed_.notify_all();
    waitUntilWoken(lock, sleeper, stop);
}

std::jthread ManualClock::startThread(std::function<void(std::stop_token)> body) {
    const std::scoped_lock startLock(mutex_);
    // Listed by the caller, not by the new thread, so an `advance` that follows at once finds it
    // even if the thread has not begun.
    const auto sleeper = sleepers_.insert(sleepers_.end(), {now_});
    return std::jthread([this, sleeper, body = std::move(body)](const std::stop_token& stop) {
        startingClock = this;
        std::unique_lock lock(mutex_);
        waitUntilWoken(lock, sleeper, stop);
        lock.unlock();
        body(stop);
        lock.lock();
        --runningThreads_;
        changed_.notify_all();
    });
}

void ManualClock::waitUntilWoken(std::unique_lock<std::mutex>& lock, Sleepers::iterator sleeper,
                                 const std::stop_token& stop) {
    if (!changed_.wait(lock, stop, [&] { return sleeper->awake; })) {
        ++runningThreads_; // Woken by the stop, so `advance` has not counted it.
    }
    sleepers_.erase(sleeper);
}

void ManualClock::advance(Duration duration) {
    std::unique_lock lock(mutex_);
    const Duration target = now_ + duration;
    while (true) {
        changed_.wait(lock, [&] { return runningThreads_ == 0; });
        // Of equal deadlines the first in the list wins, which keeps the order repeatable.
        // Advancing from 0 to 50 with a thread that sleeps 30 at a time wakes it at 30; its next
        // deadline, 60, is past the target, so time ends at 50.
        const auto next = std::ranges::min_element(sleepers_, {}, &Sleeper::deadline);
        if (next == sleepers_.end() || next->deadline > target) {
            break;
        }
        now_ = std::max(now_, next->deadline);
        next->awake = true;
        // Counted here on the sleeper's behalf, so the next turn of the loop waits for it although
        // it may not have run yet.
        ++runningThreads_;
        changed_.notify_all();
    }
    now_ = target;
}

} // namespace grumbleton
