#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/SceneRouter.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "lobby/MainMenuScene.h"
#include "lobby/menu/MainMenuLayer.h"
#include "lobby/menu/MenuButtons.h"
#include "lobby/menu/PlayerPortraitShowLayer.h"
#include "support/OnlineTest.h"

namespace grumbleton {

/// A flow that offers whatever the test lists, and writes down what happens to it.
class ProbeFlow : public LobbyFlow {
public:
    struct Plan {
        std::vector<LobbyEntry> entries;
        std::vector<GameDisplayerLayerEnum> views;
        /// Signs that the owning flows would offer, for a test without those flows.
        std::map<LobbyEntry, LobbySign> signs;
    };
    static inline Plan plan;

    explicit ProbeFlow(MainMenuScene& lobby) : LobbyFlow(lobby) {
        for (const LobbyEntry entry : plan.entries) {
            lobby.offer(entry, {this, [this, entry](Node* sender) {
                                    opened.push_back(entry);
                                    openedByTouch.push_back(sender != nullptr);
                                }});
        }
        for (const auto& [entry, sign] : plan.signs) {
            lobby.offerSign(entry, sign);
        }
        for (const GameDisplayerLayerEnum view : plan.views) {
            lobby.offerReturnView(view, {.open = {this, [this, view] { reopened.push_back(view); }},
                                         .hidesTopBar = view == GameDisplayerLayerEnum::StoryMap});
        }
    }

    void onSecondPassed() override { ++seconds; }
    void onTimeAway(std::int64_t away) override { secondsAway += away; }

    std::vector<LobbyEntry> opened;
    /// For each opening, whether a node was touched for it (the story map then opens at the
    /// newest stage, not at the one that the last story game left).
    std::vector<bool> openedByTouch;
    std::vector<GameDisplayerLayerEnum> reopened;
    int seconds = 0;
    std::int64_t secondsAway = 0;
};

/// The main menu's shell against the real server, with the probe as its only flow.
class LobbyTest : public OnlineTest {
protected:
    explicit LobbyTest(const HarnessOptions& options = {}) : OnlineTest(options) {
        ProbeFlow::plan = {};
        LobbyFlows::shared().clear();
        LobbyFlows::shared().add<ProbeFlow>();
    }
    ~LobbyTest() override { LobbyFlows::shared().clear(); }

    /// One digit per story task: 1 is its first star, 7 all three.
    void logInWith(const std::string& storyProgress) {
        logIn([&](server::Account& account) { account.storyProgress = storyProgress; });
    }

    /// Waits until everything has slid into place.
    void enter() {
        lobby_ = runScene(MainMenuScene::create());
        ASSERT_TRUE(waitUntil([this] { return lobby_->getLoadingLayer() == nullptr; }));
        wait(1.6F);
    }

    ProbeFlow& probe() { return *lobby_->flow<ProbeFlow>(); }
    MainMenuLayer& menu() { return *lobby_->getMainMenuLayer(); }
    PlayerPortraitShowLayer& block() {
        return *lobby_->getCommonUILayer()->getPlayerPortraitLayer();
    }
    /// Whether a popup's backdrop is still darkening the top bar.
    bool isDarkened() { return find<ColorLayer>(lobby_->getCommonUILayer()) != nullptr; }

    WeakRef<MainMenuScene> lobby_;
};

} // namespace grumbleton
