#pragma once

#include <cstdint>
#include <string>

#include "base/Property.h"
#include "model/GameEnums.h"
#include "model/ModeEnums.h"

namespace grumbleton {

/// A screen of the lobby: the one to return to, the one in front, or the one being loaded.
enum class GameDisplayerLayerEnum : std::uint32_t {
    Profile = 0,
    Shop = 1,
    Room = 2,
    Manual = 3,
    Achievements = 4,
    StoryMap = 5,
    Lobby = 6,
    PracticeChooser = 7, ///< Opens the multiplayer chooser, whose upper half is practice.
    DailyTasks = 8,
    MultiplayerChooser = 9,
    OneVersusOneChooser = 10,
    OneVersusOneRank = 11,
    Tower = 12,
    Mail = 14,
    StoryTask = 15,    ///< As a return view.
    SpecialCards = 15, ///< As the screen in front.
    Academy = 16,
    Asynchronous3V3 = 17,
    AITraining = 18, ///< The training chooser.
    OpeningComic = 252,
    ShopToSpecialCards = 253,
    FestivalMap = 254,
};

/// What the next scene's loading screen shows.
struct LoadingLayerInitializeMaterial {
    /// The picture of the plain loading screen, which shows no hero.
    static constexpr const char* kPlainBackground = "loading_01.png";

    std::string backgroundImageName = kPlainBackground;
    std::int32_t heroID = 0;
};

/// The values that one scene leaves for the next and the switches that screens share. None outlives
/// the run.
class RunTimeFlags {
public:
    /// Touch widgets ignore every touch while this is false.
    PROPERTY(bool, MarkCurrentGameWhetherResponseClickEventFlag, true)

    // Start-up and connection.
    /// The login scene has been set up; until then a new scene shows the logo.
    PROPERTY(bool, MarkCurrentWhetherLoadResourcesFlag)
    /// The server has been told, on this login, that loading has finished.
    PROPERTY(bool, MarkCurrentClientWhetherSendLordingFinishEnterGameInfoFlag)
    /// Logged in on the current connection.
    PROPERTY(bool, MarkWhetherLoginSucceedFromServerFlag)
    /// The profile has arrived since the last login request.
    PROPERTY(bool, MarkWhetherGotPlayerInfoFromServerFlag)
    PROPERTY(bool, MarkWhetherGotPlayerAchievementInfoFromServerFlag)
    /// Entering a networked or story game timed out; the main menu says so.
    PROPERTY(bool, MarkWhetherHappenTimeOutEventWhenPVPEnterGameFlag)

    // What one scene leaves for the next.
    /// The current main menu has built its display.
    PROPERTY(bool, MainMenuLayerInitializeSignFlag)
    /// The screen that a new main menu reopens.
    PROPERTY(GameDisplayerLayerEnum, GameDisplayerLayerEnumValue, GameDisplayerLayerEnum::Lobby)
    /// When the main menu was left for a game, in seconds since 1970; 0 once caught up.
    PROPERTY(std::int64_t, SystemTimeWhenSceneReplaceFront)
    PROPERTY(LoadingLayerInitializeMaterial, LoadingLayerInitializeNeedAllMaterial)
    PROPERTY(int, CurrentGameSceneEnumValue)
    /// The shop is to open on its currency page.
    PROPERTY(bool, MarkCurrentWhetherGoldBtnEnterShopFlag)
    PROPERTY(bool, MarkCurrentWhetherExistNewEmailFlag)
    PROPERTY(bool, MarkCurrentPlayerGameMissionLayerWhetherAutomaticDisplayFlag)

    // Shared by two modes. A mode's own run-time state lives in its folder.
    /// A story result has opened 1v1 and the player has yet to be led there. The story's result
    /// writes it; the 1v1 flow is to read it.
    PROPERTY(bool, MarkCurrentWhetherExistPVP1V1ModeUnlockFlag)

    // Which forced tutorial is running.
    /// Read by the story's flow and map, which clear it; for the tutorial that shows a hero.
    PROPERTY(bool, MarkCurrentWhetherForcedGuidToSeeHeroFlag)
    /// Written by the story's result ("go and see" on the special cards); read by the lobby's
    /// dialogs.
    PROPERTY(bool, MarkCurrentWhetherForcedGuidToBoughtSpecifiedCardFlag)
    /// Read by the story's flow and map, which clear it, and by the hero upgrade: the tutorial
    /// that sends a hero to the academy.
    PROPERTY(bool, MarkCurrentWhetherForcedGuidToGameAcademyPracticeHeroFlag)
    /// The tutorial leads to the tower's sign. Written by the story's result ("go and see" on the
    /// tower's unlock); the tower's flow is to read it.
    PROPERTY(bool, MarkCurrentWhetherForcedGuidToSeePVCVarezoModeFlag)
};

} // namespace grumbleton
