#pragma once

#include <thread>

#include "base/Clock.h"

namespace grumbleton {

/// Real threads, but a pause takes no time.
class RacingClock final : public Clock {
public:
    Duration now() const override { return {}; }
    Duration calendarTime() const override { return {}; }
    void sleepFor(Duration, std::stop_token) override { std::this_thread::yield(); }
    std::jthread startThread(std::function<void(std::stop_token)> body) override {
        return std::jthread(std::move(body));
    }
};

} // namespace grumbleton
