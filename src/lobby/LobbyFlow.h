#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "data/RunTimeFlags.h"
#include "foundation/Engine.h"
#include "net/NoticeObservers.h"

namespace grumbleton {

class MainMenuScene;

/// One mode or screen of the lobby. Every main menu makes its own flows once the tables are read
/// and its top bar exists, and keeps them until it goes. The constructor says what the flow offers:
///
///     TowerFlow::TowerFlow(MainMenuScene& lobby) : LobbyFlow(lobby) {
///         lobby.offer(LobbyEntry::Tower, {this, &TowerFlow::ask});
///         lobby.offerReturnView(GameDisplayerLayerEnum::Tower,
///             {.open = {this, &TowerFlow::ask}, .carousel = RPGUnlockGameModeEnum::Tower});
///         notices().on(this, &TowerFlow::onProgress);
///     }
///     void TowerFlow::ask() {
///         lobby().requests().send(ProgressRequest{}, {.retry = {this, &TowerFlow::ask}});
///     }
///     void TowerFlow::onProgress(const ProgressResponse& reply) {
///         if (lobby().requests().accept(reply, ErrorId::kDataOutOfStep)) {
///             lobby().loader().start(LoadList::ofPictureList("..."), {this, &TowerFlow::show});
///         }
///     }
///
/// and game/Wiring.cpp, or a test, says `LobbyFlows::shared().add<TowerFlow>()`.
class LobbyFlow : public Trackable {
public:
    /// These end when the lobby is left. They are called after the scene's own handlers of the
    /// common notices, which keep the profile up to date.
    NoticeObservers& notices() { return notices_; }

    /// A new main menu is about to reopen `view`, the screen that the last one left for; a flow may
    /// put another in its place. The flows are asked in the order in which they were added.
    virtual void chooseReturnView(GameDisplayerLayerEnum& /*view*/) {}
    /// Every flow has been made and the menu layer exists.
    virtual void onMenuBuilt() {}
    /// The menu layer's buttons are brought up to date: each time the lobby is shown, and when the
    /// player's progress changes.
    virtual void onMenuUpdated() {}
    /// The plain lobby has come in, on arrival or after a full screen: the moment for a guide.
    virtual void onLobbyShown() {}
    /// The profile has been fetched afresh: open screens redraw what they show of it.
    virtual void onAccountRefreshed() {}
    /// The connection is back and the profile is fresh; a waiting retry goes out next.
    virtual void onLoggedInAgain() {}
    /// A prompt was closed by an answer that has no reaction of its own.
    virtual void onPromptDismissed() {}
    virtual void onRequestTimedOut() {}

    /// Once a second while the lobby is up.
    virtual void onSecondPassed() {}
    /// The player is back from a game or from another application.
    virtual void onTimeAway(std::int64_t /*seconds*/) {}
    /// The time-limited boosts of the profile have been counted down.
    virtual void onBoostsCountedDown() {}

protected:
    explicit LobbyFlow(MainMenuScene& lobby) : lobby_(lobby) {}

    MainMenuScene& lobby() const { return lobby_; }

private:
    MainMenuScene& lobby_;
    NoticeObservers notices_;
};

/// The flows that every new main menu makes, in the order in which they were first added.
class LobbyFlows {
public:
    static LobbyFlows& shared();

    /// Adding a class again does nothing.
    template <class Flow>
    void add() {
        add(typeid(Flow), [](MainMenuScene& lobby) { return std::make_unique<Flow>(lobby); });
    }
    void clear() { entries_.clear(); }

    std::vector<std::unique_ptr<LobbyFlow>> makeFor(MainMenuScene& lobby) const;

private:
    using Factory = std::function<std::unique_ptr<LobbyFlow>(MainMenuScene&)>;

    struct Entry {
        std::type_index type;
        Factory make;
    };

    void add(std::type_index type, Factory make);

    std::vector<Entry> entries_;
};

} // namespace grumbleton
