#pragma once

#include <functional>
#include <string>

#include "battle/scene/GameScene.h"
#include "support/battle/TouchPlayer.h"

namespace grumbleton {

class LocalGame;

/// Plays the battle of any scene whose game runs on the device, with a TouchPlayer, and checks the
/// table against the game all the while. Seed the game first with
/// `LocalGameServer::setEnvironmentHook`.
///
///     BattleDriver driver(*this, *scene, seed);
///     ASSERT_EQ(driver.playToEnd(), "");
class BattleDriver {
public:
    BattleDriver(Harness& stage, GameScene& scene, std::uint32_t seed);

    /// Both return what went wrong: a stall, or a table at rest that differs from the game. The
    /// empty text means that all went well. A loading screen that asks for a touch gets one.
    [[nodiscard]] std::string playToEnd() { return playUntil({}); }
    /// Stops early, between two gestures, once `done` holds.
    [[nodiscard]] std::string playUntil(const std::function<bool()>& done);

    /// Also touches things at random, and answers before the table has come to rest.
    void setRestless(bool restless) { restless_ = restless; }
    TouchPlayer& player() { return player_; }
    /// How often the table at rest was found equal to the game.
    int comparisons() const { return comparisons_; }

private:
    const LocalGame* game() const;
    bool isAsked() const;
    std::string answerPrompt(const std::function<bool()>& done);
    std::string compareAtRest();
    std::string watch();
    std::string describeStall() const;

    Harness& stage_;
    WeakRef<GameScene> scene_;
    TouchPlayer player_;
    Random48 random_;
    bool restless_ = false;
    int comparisons_ = 0;
    std::string lastingMismatch_;
    int lastingChecks_ = 0;
};

} // namespace grumbleton
