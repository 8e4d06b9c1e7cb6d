#pragma once

#include "base/Clock.h"

namespace grumbleton::server {

/// The time of another clock, whose pauses pass `pace` times faster. A game on it moves its cards
/// and lets the computer think that much faster; what it counts as time to answer is scaled back
/// (see `HostedGames`), so that people keep theirs.
class PacedClock final : public Clock {
public:
    PacedClock(Clock& base, double pace) : base_(base), pace_(pace) {}

    double pace() const { return pace_; }

    Duration now() const override { return base_.now(); }
    Duration calendarTime() const override { return base_.calendarTime(); }
    void sleepFor(Duration duration, std::stop_token stop) override {
        base_.sleepFor(
            Duration(static_cast<Duration::rep>(static_cast<double>(duration.count()) / pace_)),
            std::move(stop));
    }
    std::jthread startThread(std::function<void(std::stop_token)> body) override {
        return base_.startThread(std::move(body));
    }

private:
    Clock& base_;
    double pace_;
};

} // namespace grumbleton::server
