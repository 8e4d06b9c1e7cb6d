#include "app/loading/LoadingLayer.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "gallery/Gallery.h"
#include "game/Wiring.h"
#include "lobby/MainMenuScene.h"
#include "lobby/menu/MainMenuLayer.h"
#include "lobby/menu/MenuButtons.h"
#include "lobby/menu/PlayerPortraitShowLayer.h"
#include "widgets/GamePlayerBufferSprite.h"

namespace grumbleton {
namespace {

/// Offers what the game does not, so that every button can be seen open.
class EveryEntry : public LobbyFlow {
public:
    explicit EveryEntry(MainMenuScene& lobby) : LobbyFlow(lobby) {
        for (int value = 0; value <= static_cast<int>(LobbyEntry::Mail); ++value) {
            const auto entry = static_cast<LobbyEntry>(value);
            if (!lobby.isOffered(entry) && entry != LobbyEntry::Praise) {
                lobby.offer(entry, {this, [] {}});
            }
        }
    }
};

MainMenuScene* showLobby(Harness& stage, const std::string& progress, bool everyEntry) {
    gameData().story().updateRPGProcessInfo(progress, GameType::Story);
    gameData().story().checkCurrentGameModeBtnSpriteUnLockStatus();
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
    gameData().setMarkCurrentWhetherExistNewEmailFlag(true);
    return showLobby(stage, std::string(30, '7'), true);
}

const GalleryScreen kLobby("lobby", [](Harness& stage) { showLobby(stage, "1", false); });

const GalleryScreen kVeteran("lobby-veteran", [](Harness& stage) { showVeteran(stage); });

const GalleryScreen kPractising("lobby-practising", [](Harness& stage) {
    MainMenuScene* lobby = showVeteran(stage);
    for (const int id : {2, 3, 4}) {
        gameData().heroes().getSingleHeroDetailInfo(id)->setCurrentHeroWhetherPracticeStatusFlag(
            id == 3 ? HeroPracticeStatusInfo::Finished : HeroPracticeStatusInfo::Practising);
    }
    lobby->getMainMenuLayer()->updateAcademyHeroPracticeStatus();
    stage.press(Harness::centerOf(
        lobby->getCommonUILayer()
            ->getPlayerPortraitLayer()
            ->getGameBufferSpriteByGameBufferMarkEnumType(GameBufferMarkEnumType::Membership)));
});

const GalleryScreen kNickname("lobby-nickname", [](Harness& stage) {
    playerInfo().setNickName("");
    showLobby(stage, "1", false)->requireNickname({});
    stage.wait(0.5F);
});

const GalleryScreen kLockTip("lobby-lock-tip", [](Harness& stage) {
    RPGUnlockRewardInfo* milestone =
        gameData().story().getAllRPGUnlockRewardInfo(GameType::Story).begin()->second;
    milestone->setRewardUnlockOrFlag(false);
    milestone->setUnLockModeEnumValueArrayList({RPGUnlockGameModeEnum::Academy});
    MainMenuScene* lobby = showLobby(stage, "1", true);
    stage.press(Harness::centerOf(lobby->getMainMenuLayer()->getButton(LobbyEntry::Academy)));
});

} // namespace
} // namespace grumbleton
