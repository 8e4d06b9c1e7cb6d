/*
 * Shows the lobby in its many states: as a newcomer and as a veteran sees it, with signs turned up
 * on the carousel, and with choosers, settings, tips and popups open. The screens write their data
 * into the shared player, story and settings stores first, then call showLobby, which builds the
 * scene from them. showVeteran wraps showLobby with a well-filled player, and smaller helpers go
 * on from the lobby it returns. Data set after that point needs an explicit refresh, as the
 * practice screen does.
 */
#include "app/StoredAccount.h"
#include "app/dialogs/IloveLayer.h"
#include "app/loading/LoadingLayer.h"
#include "base/SettingsStore.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroTable.h"
#include "data/ModeTable.h"
#include "data/PlayerInfo.h"
#include "gallery/Gallery.h"
#include "game/Wiring.h"
#include "lobby/MainMenuScene.h"
#include "lobby/choosers/MultiplayerFlow.h"
#include "lobby/menu/MainMenuLayer.h"
#include "lobby/menu/MenuButtons.h"
#include "lobby/menu/PlayerPortraitShowLayer.h"
#include "modes/academy/AcademyFlow.h"
#include "widgets/GamePlayExplainLayer.h"
#include "widgets/GamePlayerBufferSprite.h"

namespace grumbleton {
namespace {

/// Offers what the game does not, so that every button can be seen open.
class EveryEntry : public LobbyFlow {
public:
    // Works through the lobby's own offers, so it has to be added after the game's flows. Run
    // earlier, it would find their entries free and take them with empty actions.
    explicit EveryEntry(MainMenuScene& lobby) : LobbyFlow(lobby) {
        // The loop counts on LobbyEntry starting at 0 without gaps and reaching Mail; an entry
        // declared behind Mail would be passed over.
        for (int value = 0; value <= static_cast<int>(LobbyEntry::Mail); ++value) {
            const auto entry = static_cast<LobbyEntry>(value);
            if (!lobby.isOffered(entry) && entry != LobbyEntry::Praise) {
                // The empty action makes the button count as offered, while a press on it does
                // nothing.
                lobby.offer(entry, {this, [] {}});
            }
        }
    }
};

// Takes the story progress as a string, rebuilds the flow list from nothing and returns the lobby
// once its loading layer is gone and three more seconds have passed. Whatever the lobby should
// read while it is built has to be set before this call.
MainMenuScene* showLobby(Harness& stage, const std::string& progress, bool everyEntry) {
    gameData().story().updateRPGProcessInfo(progress, GameType::Story);
    gameData().story().checkCurrentGameModeBtnSpriteUnLockStatus();
    // Clearing comes before wireGame, so that neither the game's flows nor an EveryEntry from an
    // earlier screen stays in the shared list.
    LobbyFlows::shared().clear();
    wireGame();
    if (everyEntry) {
        LobbyFlows::shared().add<EveryEntry>();
    }
    MainMenuScene* lobby = stage.runScene(MainMenuScene::create());
    (void)stage.waitUntil([lobby] { return lobby->getLoadingLayer() == nullptr; });
    stage.wait(3);
    return lobby;
}

// Fills the player before the lobby is made, and returns that lobby. It overwrites the name,
// grade, points, membership and buffers, so a caller who wants other values for these cannot set
// them beforehand; other fields, such as the tower floors, pass through untouched.
MainMenuScene* showVeteran(Harness& stage) {
    PlayerInfo& player = playerInfo();
    gameData().setMarkWhetherGotPlayerInfoFromServerFlag(true);
    player.setNickName("Wolfsbane9");
    player.setPlayerCurrentVIPGradeValue(3);
    player.setPlayerLordShipNumber(2480);
    player.setPlayerCurrentMembershipEnumValue(GamePlayerMemberShipRole{1});
    player.setPlayerCurrentMembershipSurplusTime(9000);
    player.setSingleAccordingTimeCountGameBufferInfoIntoArray(
        {GameBufferMarkEnumType::DoubleExperienceTime, 24, 30});
    player.setSingleAccordingTimeCountGameBufferInfoIntoArray(
        {GameBufferMarkEnumType::DoubleGoldTime, 0, 45});
    player.setPlayerGameCanReceiveRewardSubAchivementNumber(4);
    // The festival's chapter is on, so that the column of offers is at its longest.
    player.getFirstChargeDetailInfoArrayList().add({FirstChargeCommodityEnum::FestivalChapter, 0});
    gameData().setMarkCurrentWhetherExistNewEmailFlag(true);
    // Thirty sevens stand for a long story progress, against the single "1" of the newcomer's
    // screens.
    return showLobby(stage, std::string(30, '7'), true);
}

const GalleryScreen kLobby("lobby", [](Harness& stage) { showLobby(stage, "1", false); });

const GalleryScreen kVeteran("lobby-veteran", [](Harness& stage) { showVeteran(stage); });

const GalleryScreen kPractising("lobby-practising", [](Harness& stage) {
    MainMenuScene* lobby = showVeteran(stage);
    // The lobby is already up, so the changed states need the update call below to reach it.
    // Heroes 2 and 4 are still practising and 3 has finished, which shows both states together.
    for (const int id : {2, 3, 4}) {
        gameData().heroes().getSingleHeroDetailInfo(id)->setCurrentHeroWhetherPracticeStatusFlag(
            id == 3 ? HeroPracticeStatusInfo::Finished : HeroPracticeStatusInfo::Practising);
    }
    lobby->flow<AcademyFlow>()->updateAcademyHeroPracticeStatus();
    // This sprite can be found because showVeteran has given the player a membership.
    stage.press(Harness::centerOf(
        lobby->getCommonUILayer()
            ->getPlayerPortraitLayer()
            ->getGameBufferSpriteByGameBufferMarkEnumType(GameBufferMarkEnumType::Membership)));
});

const GalleryScreen kNickname("lobby-nickname", [](Harness& stage) {
    // The name is emptied before the lobby is built, and the request for one is then made
    // directly, with nothing to run afterwards.
    playerInfo().setNickName("");
    showLobby(stage, "1", false)->requireNickname({});
    stage.wait(0.5F);
});

const GalleryScreen kLockTip("lobby-lock-tip", [](Harness& stage) {
    // Takes the first milestone in the story's map, which must therefore not be empty, and makes
    // it the locked one that opens the academy. This happens before showLobby, so that the buttons
    // are built with the lock in place.
    RPGUnlockRewardInfo* milestone =
        gameData().story().getAllRPGUnlockRewardInfo(GameType::Story).begin()->second;
    milestone->setRewardUnlockOrFlag(false);
    milestone->setUnLockModeEnumValueArrayList({RPGUnlockGameModeEnum::Academy});
    // With every entry offered, the academy button is there to be pressed whatever the game itself
    // offers.
    MainMenuScene* lobby = showLobby(stage, "1", true);
    stage.press(Harness::centerOf(lobby->getMainMenuLayer()->getButton(LobbyEntry::Academy)));
});

// Expects a lobby that has finished loading. The five seconds let the carousel travel to the sign
// and the sign play its opening.
void showMode(Harness& stage, MainMenuScene* lobby, RPGUnlockGameModeEnum mode) {
    lobby->getCarousel()->moveBtnForType(mode);
    stage.wait(5);
}

const GalleryScreen kTowerSign("carousel-tower", [](Harness& stage) {
    // The floors are set before showVeteran, which leaves them alone. The present floor 7 lies
    // below the record of 12, so the two numbers can be told apart on the sign.
    playerInfo().setPlayerCurrentVarezoFloor(7);
    playerInfo().setVarezoHistoryHighestFloors(12);
    showMode(stage, showVeteran(stage), RPGUnlockGameModeEnum::Tower);
});

const GalleryScreen kTeamSign("carousel-3v3", [](Harness& stage) {
    // The present score of 1240 differs from the best of 1310, so a mix-up of the two would show.
    playerInfo().setPlayerAsynchronous3V3Credit(1240);
    playerInfo().setAsynchronous3V3ModeHistoryHighestIntegral(1310);
    playerInfo().setAsynchronous3V3ModeHistoryHighestRank(2);
    playerInfo().setMarkCurrentWhetherExistNewFightRecordFlag(1);
    showMode(stage, showVeteran(stage), RPGUnlockGameModeEnum::Asynchronous3V3);
});

const GalleryScreen kMultiplayerSign("carousel-multiplayer", [](Harness& stage) {
    showMode(stage, showVeteran(stage), RPGUnlockGameModeEnum::MultiPlayer);
});

const GalleryScreen kDuelSign("carousel-1v1", [](Harness& stage) {
    showMode(stage, showVeteran(stage), RPGUnlockGameModeEnum::OneVersusOne);
});

const GalleryScreen kLockedSign("carousel-locked", [](Harness& stage) {
    // The newcomer's lobby is used here because the veteran's progress would show the sign open.
    showMode(stage, showLobby(stage, "1", false), RPGUnlockGameModeEnum::MultiPlayer);
});

void showChooser(Harness& stage) {
    showVeteran(stage)->flow<MultiplayerFlow>()->showPVPModeSelectLayer();
    stage.wait(2);
}

const GalleryScreen kChooser("multiplayer-chooser", showChooser);

// The practice chooser alone, as the lobby's practice entry opens it once its explanation is read.
const GalleryScreen kPracticeChooser("dojo-chooser", [](Harness& stage) {
    gameData().modes().getLevelClockInfo()->setPVC8PeopleUnlockLevel(50);
    // Marks the explanation as read before the entry is opened; otherwise it would come first and
    // the chooser would not be on view.
    SettingsStore::shared().setBoolForKey(
        GamePlayExplainLayer::seenKey(PVPModeSelectRoomType::PracticeDojo), true);
    showVeteran(stage)->open(LobbyEntry::Practice);
    stage.wait(1);
});

// On a later visit, when the practice guide no longer covers the chooser and takes the touch.
const GalleryScreen kChooserEvent("multiplayer-chooser-event", [](Harness& stage) {
    SettingsStore::shared().setBoolForKey(AccountKeys::kMultiplayerVisited, true);
    // This replaces the whole list, so it has to run before showVeteran, inside showChooser, adds
    // the festival's offer. In the other order that offer would be lost.
    playerInfo().setFirstChargeDetailInfoArrayList({{FirstChargeCommodityEnum::MultiPlayer, 0}});
    showChooser(stage);
    stage.press(Harness::centerOf(stage.findByPicture("ui_icon_mode_event.png")));
});

// The account's kind, address and mark are stored before the settings are opened, as the panel is
// to show them. The two callers differ just in the kind of account.
void showSettings(Harness& stage, const char* accountType) {
    SettingsStore::shared().setStringForKey(AccountKeys::kType, accountType);
    SettingsStore::shared().setStringForKey(AccountKeys::kId, "wolfsbane@example.org");
    playerInfo().setPlayerAccountMarkInfo("7KQ2-M4XD");
    showLobby(stage, "1", false)->open(LobbyEntry::Settings);
    stage.wait(2);
}

const GalleryScreen kSettings("settings",
                              [](Harness& stage) { showSettings(stage, AccountType::kGuest); });

const GalleryScreen kSettingsEmail("settings-email", [](Harness& stage) {
    showSettings(stage, AccountType::kEmail);
});

const GalleryScreen kLanguageList("settings-languages", [](Harness& stage) {
    showSettings(stage, AccountType::kGuest);
    // The point is an offset from the middle of the window, not a looked-up button, so it has to
    // follow when the settings panel's layout changes.
    stage.tap(winCenter() + Point{-220, -79});
    stage.wait(1);
});

// Pushed up to its end: the last language stands whole at the foot of the view.
const GalleryScreen kLanguageListEnd("settings-languages-end", [](Harness& stage) {
    showSettings(stage, AccountType::kGuest);
    stage.tap(winCenter() + Point{-220, -79});
    stage.wait(1);
    // The finger moves 320 units up within half a second, from 120 below the middle to 200 above
    // it. The two seconds after it let the list spring back and settle.
    stage.drag(winCenter() + Point{0, -120}, winCenter() + Point{0, 200}, 0.5F);
    stage.wait(2);
});

const GalleryScreen kLike("rating-like", [](Harness& stage) {
    MainMenuScene* lobby = showVeteran(stage);
    IloveLayer* popup = IloveLayer::createLoveMe();
    // showPopup takes no position, so the popup is centred beforehand. The score popup below is
    // added as a plain child and gets its position in the same call.
    popup->setPosition(winCenter());
    lobby->showPopup(popup, kPopupZ);
    stage.wait(1);
});

const GalleryScreen kRate("rating-score", [](Harness& stage) {
    showVeteran(stage)->addChildAt(IloveLayer::createGiveMeAScore(), winCenter(), kPopupZ);
    stage.wait(1);
});

} // namespace
} // namespace grumbleton
