/*
 * Connects the multiplayer sign to its chooser. A press on the sign or a return to one of the two
 * views goes through the first-visit explanation and then opens the chooser, whose practice half
 * is handed out for wiring. A chosen room is noted, the chooser is closed, and the nickname step
 * comes before the join. The weak reference to the chooser doubles as the record of whether one is
 * open.
 */
#include "lobby/choosers/MultiplayerFlow.h"

#include <string>

#include "app/StoredAccount.h"
#include "base/SettingsStore.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "lobby/MainMenuScene.h"
#include "lobby/carousel/GameModeSelectButtonLayer.h"
#include "lobby/choosers/PVCPeopleNumberModeSelectLayer.h"
#include "lobby/choosers/PVPModeSelectLayer.h"
#include "lobby/guide/GuideFlow.h"

namespace grumbleton {
namespace {

constexpr auto kMode = RPGUnlockGameModeEnum::MultiPlayer;
constexpr auto kRoomType = PVPModeSelectRoomType::MultiPlayer;
constexpr int kName = 19;      // Of the lobby's labels.
constexpr int kBestScore = 35; // Of the ranking's.
constexpr float kPracticeGuideDelay = 0.45F;

// Runs afresh at each call, so a refreshed banner gets the current score. A best score or rank of
// zero can be passed on as it is, because the banner leaves those out.
ModeSummary summary() {
    const PlayerInfo& player = playerInfo();
    return {.name = languageText().getMainMenuLayerLabelInfo()[kName],
            .figure = {"ui_icon_mainmenu_pvp_score.png",
                       std::to_string(player.getCurrentStandardModePlayerScore())},
            .best = ModeRecord{kBestScore, player.getPvpMultiplayerModeHistoryHighestIntegral()},
            .bestRank = player.getPvpMultiplayerModeHistoryHighestRank()};
}

} // namespace

MultiplayerFlow::MultiplayerFlow(MainMenuScene& lobby) : LobbyFlow(lobby) {
    // The sign sets the room type before opening, whereas the return views below open the chooser
    // without touching it.
    lobby.offer(LobbyEntry::Multiplayer, {this, [this] {
                                              setPVPModeGameRoomType(GameRoomMode::FivePlayers);
                                              onResponsePVPMultiplayerBtnClicked();
                                          }});
    lobby.offerSign(LobbyEntry::Multiplayer, sign());
    for (const auto view :
         {GameDisplayerLayerEnum::PracticeChooser, GameDisplayerLayerEnum::MultiplayerChooser}) {
        lobby.offerReturnView(view,
                              {.open = {this, &MultiplayerFlow::onResponsePVPMultiplayerBtnClicked},
                               .carousel = kMode});
    }
}

LobbySign MultiplayerFlow::sign() {
    // Hands over the function itself, not a summary made now, so the figures are read when the
    // banner asks for them.
    return {.stars = kMode, .summary = summary};
}

void MultiplayerFlow::onResponsePVPMultiplayerBtnClicked() {
    lobby().removeGuide();
    playSound("SFX_MainMenu_RoyalBattle.mp3");
    lobby().explainOnFirstVisit(kRoomType, {this, &MultiplayerFlow::showPVPModeSelectLayer});
}

void MultiplayerFlow::showPVPModeSelectLayer() {
    lobby().setModeButtonType(kMode);
    // Whether a quick join exists is settled at this moment; setting one later does not change a
    // chooser that is already open.
    chooser_ = PVPModeSelectLayer::create(static_cast<bool>(quickJoin_));
    chooser_->registerCurrentLayerClickedResponseDelegate(
        {this, [this] { closeChooser(); }},
        {this, &MultiplayerFlow::onResponsePVPModeSelectLayerModeBtnClickedEnd},
        {this, [this] { lobby().showGamePlayExplainLayer(kRoomType); }});
    practiceWiring_(chooser_->getPVCPeopleNumberModeSelectLayer());
    chooser_->setPosition(-PVPModeSelectLayer::kShift, 0);
    lobby().showPopup(chooser_);
    if (!SettingsStore::shared().getBoolForKey(AccountKeys::kMultiplayerVisited)) {
        if (GuideFlow* guide = lobby().flow<GuideFlow>()) {
            // Clicks are switched off for the 0.45 s until the guide points at the practice
            // button, so that the player cannot choose something else first.
            gameData().setMarkCurrentGameWhetherResponseClickEventFlag(false);
            lobby().runAfter(
                kPracticeGuideDelay,
                {this, [this, guide] {
                     if (chooser_) {
                         guide->handleForcedGuidPlayerClickPVC5PeopleModeBtnSprite(
                             chooser_->getPVCPeopleNumberModeSelectLayer());
                     } else {
                         // The chooser went away during the delay, so there is nothing to point at
                         // and the clicks are given back here.
                         gameData().setMarkCurrentGameWhetherResponseClickEventFlag(true);
                     }
                 }});
        }
    }
}

bool MultiplayerFlow::closeChooser() {
    if (!chooser_) {
        return false;
    }
    // Each button's tag is its mode, which is how the sign is found. With another kind of carousel
    // the cast gives null and the icon is left alone.
    if (auto* carousel = dynamic_cast<GameModeSelectButtonLayer*>(lobby().getCarousel())) {
        carousel->playButtonBegainArmatureAnimation(
            carousel->getChildByTag(static_cast<int>(kMode)));
    }
    chooser_->playAnimiateWhenCloseCurrentLayer();
    // Forgotten at once, while the layer may still be playing its exit, so a second call returns
    // false and does not close it twice.
    chooser_.reset();
    return true;
}

void MultiplayerFlow::onResponsePVPModeSelectLayerModeBtnClickedEnd() {
    // Must be read before closeChooser, which clears chooser_. The nickname callback keeps its own
    // copy of the room.
    const GameRoomMode room = chooser_->getCurrentModeType();
    closeChooser();
    lobby().requireNickname({this, [this, room] { quickJoin_(room, kRoomType); }});
}

} // namespace grumbleton
