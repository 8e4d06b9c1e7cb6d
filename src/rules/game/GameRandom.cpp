#include "rules/game/GameRandom.h"

#include "base/Clock.h"

namespace grumbleton {

GameRandom::GameRandom(std::optional<std::uint32_t> seed, const Clock* clock)
    : generator_(seed.value_or(0)), clock_(seed ? nullptr : clock) {
    reseedFromClock();
}

void GameRandom::reseedFromClock() {
    if (clock_ == nullptr) {
        return;
    }
    // Mixed with the running sequence, so that two shuffles within a millisecond still differ.
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(clock_->calendarTime());
    generator_.seed(static_cast<std::uint32_t>(now.count() ^ generator_.next()));
}

} // namespace grumbleton
