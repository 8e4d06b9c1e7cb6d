#pragma once

#include <algorithm>
#include <string>

#include <fmt/core.h>

namespace grumbleton {

/// The time left in a 3v3 battle.
class BattleClock {
public:
    static constexpr int kBattleSeconds = 30 * 60;

    explicit BattleClock(int seconds = kBattleSeconds) : seconds_(seconds) {}

    /// One second passes. False when there was none left.
    bool tick() {
        const bool running = seconds_ > 0;
        skip(1);
        return running;
    }
    void skip(int seconds) { seconds_ -= std::clamp(seconds, 0, seconds_); }

    bool isRunningLow() const { return seconds_ / 60 <= 5; }
    std::string text() const { return fmt::format("{:02}:{:02}", seconds_ / 60, seconds_ % 60); }

private:
    int seconds_;
};

} // namespace grumbleton
