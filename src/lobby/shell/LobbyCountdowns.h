#pragma once

#include <cstdint>

#include "foundation/Engine.h"

namespace grumbleton {

class MainMenuScene;

/// Keeps the lobby's remaining times current: the boosts by the minute, the flows by the second.
class LobbyCountdowns : public Trackable {
public:
    explicit LobbyCountdowns(MainMenuScene& lobby) : lobby_(lobby) {}

    void start();
    /// Records the time, from which the next main menu catches up.
    void stop();
    /// Subtracts the time since `leftAt`, in seconds since 1970; 0 means never left. Does nothing
    /// before `start`.
    void catchUp(std::int64_t leftAt);

private:
    void handleRegularlyRefreshCurrentComputeTimeBuffer() { countBoostsDown(1); }
    void handleRegularlyRefreshCurrentEnergy();
    void countBoostsDown(std::int64_t minutes);

    MainMenuScene& lobby_;
};

} // namespace grumbleton
