#pragma once

// The whole game in its window, with a server of its own: the lobby, and practice games from it.

#include <chrono>
#include <stdexcept>

#include "base/SettingsStore.h"
#include "bench/Frames.h"
#include "bench/PeakWatch.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "lobby/MainMenuScene.h"
#include "modes/dojo/PVCPracticeDojoResultLayer.h"
#include "rules/game/GameEnvironment.h"
#include "rules/hosts/LocalGameServer.h"
#include "support/JourneyTest.h"
#include "support/battle/BattleDriver.h"
#include "widgets/GamePlayExplainLayer.h"

namespace grumbleton::bench {

/// Drawing every frame of twenty games would take hours.
constexpr auto kBetweenDrawings = std::chrono::seconds(90);
constexpr const char* kEightPlayers = "ui_button_AI8player_normal.png";
constexpr const char* kStart = "ui_button_rpg_startgame.png";
constexpr const char* kFirstVisitDone = "ForcedGuidPlayerClickGameMultiPlayerModeBtnFlag";

/// A player in the lobby, after its entrance.
class Visit final : public JourneyTest {
public:
    Visit() {
        SettingsStore::shared().setBoolForKey(kFirstVisitDone, true);
        enterMainMenu([](server::Account& account) {
            account.storyProgress = "777";
            account.heroes.try_emplace(1);
            account.heroes.try_emplace(8);
        });
        wait(2);
        showFrame();
    }

    ~Visit() override { LocalGameServer::setEnvironmentHook({}); }

    /// Stops every armature and particle system: the lobby's fire, lamps, signs and sparkles
    /// never rest; held, it shows what a still screen costs.
    void holdStill() {
        for (Armature* armature : findAll<Armature>()) {
            armature->stop();
        }
        for (ParticleSystem* particles : findAll<ParticleSystem>()) {
            particles->stopSystem();
        }
    }

    void openPractice() {
        find<MainMenuScene>()->open(LobbyEntry::Practice);
        readExplanation();
    }

    void readExplanation() {
        wait(1);
        for (int page = 0; page < 10 && find<GamePlayExplainLayer>() != nullptr; ++page) {
            tap(findByTag(GamePlayExplainLayer::kRightButtonTag, find<GamePlayExplainLayer>()));
            wait(1);
        }
    }

    /// From the chooser of table sizes through a whole game and its board, and back.
    void playPractice(std::uint32_t seed) {
        LocalGameServer::setEnvironmentHook([seed](GameEnvironment& game) { game.seed = seed; });
        PeakWatch::enter("lobby, choosing");
        tapPicture(kEightPlayers);
        wait(3);
        PeakWatch::enter("lobby, battle asked for");
        tap(findByPicture(kStart));
        await([this] { return find<GameScene>() != nullptr || findByText("Refill") != nullptr; });
        if (find<GameScene>() == nullptr) {
            wait(1);
            tapText("Refill");
            tapPicture(kStart);
        }
        PeakWatch::enter("battle, loading");
        await([this] { return find<GameScene>() != nullptr; });

        auto nextDrawing = clock().now();
        const std::string problem = BattleDriver(*this, *find<GameScene>(), seed).playUntil([&] {
            if (find<LoadingLayer>() == nullptr) {
                PeakWatch::enter("battle");
            }
            if (clock().now() >= nextDrawing) {
                nextDrawing += kBetweenDrawings;
                showFrame();
            }
            return false;
        });
        if (!problem.empty()) {
            throw std::runtime_error(problem);
        }
        PeakWatch::enter("battle, its board");
        leaveBoard();
        PeakWatch::enter("lobby, loading");
        await([this] { return find<MainMenuScene>() != nullptr; });
        await([this] { return find<LoadingLayer>() == nullptr; });
        PeakWatch::enter("lobby");
        wait(2);
        readExplanation();
        await([this] { return findByPicture(kEightPlayers) != nullptr; });
    }

private:
    void TestBody() override {}

    void await(const std::function<bool()>& condition) {
        if (!waitUntil(condition, 60)) {
            throw std::runtime_error("stuck at\n" + describe());
        }
        showFrame(); // The driver keeps the last frame's textures until it has drawn another.
    }

    void tapPicture(const char* name) {
        wait(3);
        // Some dozens of battles raise the hero to the level at which the lobby puts up a step of
        // its guide, which takes every touch until followed; the visit is about the battles.
        if (auto* lobby = find<MainMenuScene>()) {
            lobby->removeGuide();
        }
        tap(findByPicture(name));
    }

    void leaveBoard() {
        await([this] { return find<PVCPracticeDojoResultLayer>() != nullptr; });
        const WeakRef<Node> board = find<PVCPracticeDojoResultLayer>();
        for (int second = 0; second < 60 && board; ++second) {
            const Node* button = findIf<ClickableButtonSprite>(
                [](const ClickableButtonSprite& each) { return each.getIsCanTouch(); });
            if (button != nullptr) {
                showFrame();
            }
            tap(button != nullptr ? centerOf(button) : Point{winCenter().x, winHeight() - 10});
            std::ignore = waitUntil([&board] { return !board; }, 1);
        }
    }
};

} // namespace grumbleton::bench
