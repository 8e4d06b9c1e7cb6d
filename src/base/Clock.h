#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <stop_token>
#include <thread>

namespace grumbleton {

/// The one source of time for the frame loop, the rules' waits and the server. Thread-safe.
class Clock {
public:
    using Duration = std::chrono::microseconds;

    virtual ~Clock() = default;

    /// The clock that the client runs on: the system's, unless another is installed.
    static Clock& current();

    /// Makes `clock` current; null goes back to the system's. The caller keeps it alive.
    static void install(Clock* clock);

    static Clock& system();

    /// Monotonic time, from an arbitrary start.
    virtual Duration now() const = 0;

    /// Time since 1970-01-01 UTC.
    virtual Duration calendarTime() const = 0;

    std::int64_t calendarSeconds() const {
        return std::chrono::duration_cast<std::chrono::seconds>(calendarTime()).count();
    }

    /// Returns after the duration, or as soon as a stop is requested.
    virtual void sleepFor(Duration duration, std::stop_token stop = {}) = 0;

    /// Starts a thread that waits only through `sleepFor`, so a manual clock can keep it in step.
    virtual std::jthread startThread(std::function<void(std::stop_token)> body) = 0;
};

/// A clock that moves only when told to. Threads made by `startThread` run only inside `advance`
/// (or once asked to stop), so whatever they do repeats exactly, and between two calls their state
/// may be read.
class ManualClock final : public Clock {
public:
    static constexpr std::chrono::seconds kDefaultCalendarTime{1'767'268'800}; // 2026-01-01 12:00

    Duration now() const override;
    Duration calendarTime() const override;

    /// On a thread that this clock did not start, sleeping advances the clock.
    void sleepFor(Duration duration, std::stop_token stop = {}) override;
    std::jthread startThread(std::function<void(std::stop_token)> body) override;

    /// Moves time on, waking each sleeper at its moment; returns when all sleep again or are done.
    void advance(Duration duration);

    /// Moves the calendar alone.
    void setCalendarTime(Duration sinceEpoch);

private:
    struct Sleeper {
        Duration deadline;
        bool awake = false;
    };
    using Sleepers = std::list<Sleeper>;

    void waitUntilWoken(std::unique_lock<std::mutex>& lock, Sleepers::iterator sleeper,
                        const std::stop_token& stop);

    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    Duration now_{0};
    Duration calendarOffset_ = kDefaultCalendarTime;
    Sleepers sleepers_;
    int runningThreads_ = 0;
};

} // namespace grumbleton
