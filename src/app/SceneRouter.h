#pragma once

#include <cstdint>
#include <functional>

#include "base/ArrayList.h"
#include "data/RunTimeFlags.h"
#include "foundation/Engine.h"

// How scenes reach each other. Each of these operations holds the notices back until the next
// scene has entered, so none is lost between the two.

namespace grumbleton {

struct StoryBattleStart {
    GameType gameType{};
    int stage = 0;
    int task = 0;
    int difficulty = 0;
    ArrayList<std::uint16_t> specialCards = {};
};

/// Makes what an earlier folder has to open but cannot name. The application fills it in
/// (game/Wiring.cpp), and tests may put their own scenes in.
struct SceneRouter {
    static SceneRouter& shared();

    std::function<Scene*(bool afterLogout)> login;
    std::function<Scene*()> mainMenu;
    std::function<Scene*(const StoryBattleStart&)> storyBattle;
    /// The comic calls `onClosed` once and does not remove itself.
    std::function<Node*(NodeCallback onClosed)> openingComic;
    /// Whether the main menu has a manual, in which a new hero can be looked at.
    bool offersManual = false;
};

/// The next scene loads behind the plain picture.
void usePlainLoadingScreen();
/// The next scene loads behind a hero: (skin id << 16) | hero id, where 0 leaves either open.
void useHeroLoadingScreen(std::uint32_t hero = 0);

/// For a scene that the caller can make itself, such as a mode's battle. Null is ignored.
void goToScene(Scene* scene);

/// Keeps the return view and the loading screen as they are.
void goToMainMenu();
/// Stops the music and the effects, and opens the main menu at `returnView` behind a hero's loading
/// screen. The caller has stopped its game host.
void leaveBattleFor(GameDisplayerLayerEnum returnView, std::uint32_t loadingHero = 0);
/// Behind the loading screen of that task. The return view is the caller's to set.
void goToStoryBattle(const StoryBattleStart& start);
/// After a logout, forced or not: stops all sound, has the data files read again and opens the
/// login screen at its buttons.
void returnToLogin();

} // namespace grumbleton
