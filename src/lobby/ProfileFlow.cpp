/*
 * Runs the player's profile from the lobby: a tap on the portrait asks the server for the
 * statistics, and the reply builds and drops in the panel. The panel's taps come back here through
 * delegates, and a portrait or medal change goes out as a request whose result is applied only
 * when the reply is accepted. Until then the choice waits in `chosenPortrait_` or `placing_`. The
 * panel is held weakly and may close while a request is under way, so the reply and failure
 * handlers test it first.
 */
#include "lobby/ProfileFlow.h"

#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "data/PortraitTable.h"
#include "foundation/CountBadge.h"
#include "lobby/MainMenuScene.h"
#include "lobby/guide/GuideFlow.h"
#include "lobby/menu/PlayerPortraitShowLayer.h"
#include "lobby/shell/ProfileCounts.h"
#include "net/ProfileMessages.h"
#include "net/RankingMessages.h"
#include "widgets/profile/PlayerInfoPanel.h"

namespace grumbleton {
namespace {

using Screen = GameDisplayerLayerEnum;

// How long after the panel is dropped in the click flag stays off.
constexpr float kFallSeconds = 0.5F;
// The pause between a tap on an already unwrapped portrait and its request.
constexpr float kSendDelay = 0.5F;

} // namespace

// The replies are subscribed to here rather than when the panel opens, because the statistics
// reply is what opens it, and the other two may arrive after it has closed.
ProfileFlow::ProfileFlow(MainMenuScene& lobby) : LobbyFlow(lobby) {
    lobby.offer(LobbyEntry::Profile, {this, &ProfileFlow::onMainMenuPortraitClicked});
    notices().on(this, &ProfileFlow::onReceivedSendGotGamePlayerInfoInfoEvent);
    notices().on(this, &ProfileFlow::onReceivedChangePlayerPortraitReturnEvent);
    notices().on(this, &ProfileFlow::onReceivedClientNoticeServerMedalIsSetInfoResponse);
}

PlayerInfoPanel* ProfileFlow::getPanel() const {
    return panel_;
}

// Opening and closing

void ProfileFlow::onMainMenuPortraitClicked() {
    // The tap only sends the request; nothing opens until the reply arrives. On the Manual screen
    // it is ignored.
    if (lobby().getCurrentDisplayerLayerEnum() != Screen::Manual) {
        lobby().requests().send(ClientSendGotGamePlayerInfoRequest{});
    }
}

void ProfileFlow::onReceivedSendGotGamePlayerInfoInfoEvent(
    const ClientSendGotGamePlayerInfoResponse& reply) {
    // A reply that comes again while the panel is up opens no second one.
    if (lobby().requests().acceptOrResynchronise(reply, ErrorId::kDataOutOfStep) &&
        panel_ == nullptr) {
        // The records must be stored before the panel is made, since the panel is built from
        // `playerInfo()`.
        playerInfo().setPPlayerAllModeGameInfo(
            {reply.multiPlayerRecord, reply.asynchronous3V3Record, reply.oneVersusOneRecord});
        showPlayerCareerInfoAndPortraitSelectLayer();
    }
}

// Builds the panel, connects its delegates and only then drops it in. Both badge counts are worked
// out at this moment; later taps lower them one at a time.
void ProfileFlow::showPlayerCareerInfoAndPortraitSelectLayer() {
    panel_ = PlayerInfoPanel::create(
        playerInfo(), gameData().portraits().getAllPortraitInfoObject(),
        getPlayerPortraitBandageCountNumber(), getPlayerMedalBandageCountNumber());
    panel_->registClickPortraitEndShowLayerDelegate(
        {this, &ProfileFlow::onPlayerSelectedPortraitClicked});
    panel_->registClickPortraitTipShowShowLayerDelegate(
        {this, &ProfileFlow::onPortraitTipClickBeginOnScene});
    panel_->registerPlayerInfoPanelLayerCloseBtnClickedEndEventDelegate(
        {this, &ProfileFlow::onResponsePlayerInfoPanelLayerCloseBtnClickedEndEvent});
    panel_->registerMedalClickSetDelegateOnPlayerInfoPanel(
        {this, &ProfileFlow::onResponseMedalIsSetWithMainMenuScene});
    panel_->registerPlayerMedalClickedEndEventDelegate(
        {this, &ProfileFlow::onResponseGamePlayerMedalCickedOnMainMenuScene});
    panel_->setOnGone({&lobby(), &MainMenuScene::deleteBlackBackImageOnCommonLayer});
    // The Lordship button is connected only if some flow offers that entry; otherwise the opener
    // is empty and there is nothing to call.
    if (const NodeCallback open = lobby().opener(LobbyEntry::Lordship)) {
        panel_->registerPlayerLordShipBtnSpriteClickedEndEventDelegate(open);
    }
    lobby().getCommonUILayer()->dropIn(panel_, kProfileDropIn);

    // Over the story map or the one-versus-one ranking the current screen keeps its value. Opened
    // from StoryMap, it is still StoryMap while the panel is up, and the close handler, which
    // resets only Profile, leaves it alone. Opened from the lobby, it becomes Profile and goes
    // back to Lobby on closing.
    const Screen behind = lobby().getCurrentDisplayerLayerEnum();
    if (behind != Screen::StoryMap && behind != Screen::OneVersusOneRank) {
        lobby().setCurrentDisplayerLayerEnum(Screen::Profile);
    }
    // Clicks are turned off while the panel falls. After half a second they are turned on again,
    // unless there is a guide flow: then the callback calls the guide and leaves the flag as it
    // is.
    gameData().setMarkCurrentGameWhetherResponseClickEventFlag(false);
    lobby().scheduleOnce(
        "profile landed",
        [this] {
            if (auto* guide = lobby().flow<GuideFlow>()) {
                guide->delayShowPlayerLordShipPlayerGuideLayer();
            } else {
                gameData().setMarkCurrentGameWhetherResponseClickEventFlag(true);
            }
        },
        kFallSeconds);
}

void ProfileFlow::onResponsePlayerInfoPanelLayerCloseBtnClickedEndEvent() {
    panel_->playAnimiateWhenCloseCurrentLayer();
    if (lobby().getCurrentDisplayerLayerEnum() == Screen::Profile) {
        lobby().setCurrentDisplayerLayerEnum(Screen::Lobby);
    }
    // The portrait data is written on closing; the tap that marks a portrait as unwrapped makes no
    // such call itself.
    gameData().writeProtraitInfoXML();
}

// Choosing a portrait

void ProfileFlow::onPortraitTipClickBeginOnScene(Node* tile) {
    // A tile's tag is its portrait's ID. An ID without an entry in the table shows no tip.
    if (const auto* portrait = gameData().portraits().getSinglePortraitInfoObject(tile->getTag())) {
        panel_->getPlayerImageSelectLayer()->showCurrentClockPortraitTipOnPlayerImageSelectLayer(
            portrait->getPortraitUnClockTipInfo());
    }
}

// A new portrait takes two taps: the first unwraps it and lowers the badges, the next one asks the
// server for it. The portrait's own flag tells the two apart, so one unwrapped earlier is
// requested at the first tap.
void ProfileFlow::onPlayerSelectedPortraitClicked(Node* tile) {
    auto* sprite = dynamic_cast<PlayerPortraitSprite*>(tile);
    PortraitInfo* portrait = gameData().portraits().getSinglePortraitInfoObject(tile->getTag());
    if (sprite == nullptr || portrait == nullptr) {
        return;
    }
    chosenPortrait_ = static_cast<std::uint16_t>(portrait->getPortraitID());
    if (portrait->getIsPlayAnimationFlag()) {
        // The waiting layer goes up before the delay, not with the request, so the half second is
        // covered as well.
        lobby().showGameNetworkWaittingLayer();
        lobby().scheduleOnce("send portrait", {this, &ProfileFlow::sendChangePlayerPortraitRequest},
                             kSendDelay);
        return;
    }
    // The first tap on a new portrait only unwraps it.
    sprite->setNewPortraitFlagVisibel(false);
    sprite->portraitSpritePlayAnimition();
    portrait->setIsPlayAnimationFlag(true);
    // The same new portrait is counted on the panel and on the lobby's portrait, so both badges
    // drop by one.
    panel_->updateRedCircleLabelOnInfoPanel(CountBadge::kOneFewer);
    lobby()
        .getCommonUILayer()
        ->getPlayerPortraitLayer()
        ->dereaseLargePortraitLabelOnPlayerPortraitShowLayer();
}

// Reads `chosenPortrait_` when the delay ends. A request that cannot be sent is undone at once by
// the same callback that serves the timeout.
void ProfileFlow::sendChangePlayerPortraitRequest() {
    const Callback<> undo{this,
                          &ProfileFlow::handleCurrentSetPlayerPortraitFailureCurrentDisPlayerLayer};
    if (!lobby().requests().send(SetPlayerPortaintRequest(chosenPortrait_), {.onTimeOut = undo})) {
        undo();
    }
}

void ProfileFlow::onReceivedChangePlayerPortraitReturnEvent(
    const SetPlayerPortaintResponse& reply) {
    if (!lobby().requests().acceptOrResynchronise(
            reply, ErrorId::kDataOutOfStep,
            {this, &ProfileFlow::updatePlayerInfolayerWhenPlayerSetPortaintDataAbnormal})) {
        handleCurrentSetPlayerPortraitFailureCurrentDisPlayerLayer();
        return;
    }
    // The portrait comes from the remembered choice, not from the reply. The profile, the lobby's
    // picture and the panel change only past this point, so a refused choice leaves them
    // untouched.
    const PortraitInfo* portrait =
        gameData().portraits().getSinglePortraitInfoObject(chosenPortrait_);
    if (portrait == nullptr) {
        return;
    }
    playerInfo().setImageIndex(chosenPortrait_);
    lobby().getCommonUILayer()->getPlayerPortraitLayer()->updatePlayerImage(*portrait);
    if (panel_) {
        if (PlayerImageSelectLayer* picker = panel_->getPlayerImageSelectLayer()) {
            picker->replaceCurrentSettedPortraitWhenSetPortraitSucceed();
        }
        panel_->updatePlayerPortrait(*portrait);
    }
}

// The shared way back for a request not sent, a timeout and a refused reply: it takes down the
// waiting layer and has the picker highlight the previous portrait again.
void ProfileFlow::handleCurrentSetPlayerPortraitFailureCurrentDisPlayerLayer() {
    lobby().deleteGameNetworkWaittingLayer();
    if (panel_ && panel_->getPlayerImageSelectLayer() != nullptr) {
        panel_->getPlayerImageSelectLayer()
            ->setPreviousSettedPortraitHightLightWhenSetPortraitFail();
    }
}

// Passed along with both portrait and medal replies, to redraw the lobby and any open panel from
// the local data when the two sides disagree.
void ProfileFlow::updatePlayerInfolayerWhenPlayerSetPortaintDataAbnormal() {
    lobby().updatePlayerPortraitShowLayerAndMoneyShowLayer();
    if (panel_) {
        panel_->updateLocalDisplayLayerWhenDataAbnormal(
            gameData().portraits().getAllPortraitInfoObject(),
            getPlayerPortraitBandageCountNumber());
    }
    lobby().showCurrentSceneRefreshAnimation();
}

// Placing a medal

void ProfileFlow::onResponseMedalIsSetWithMainMenuScene(Node* grid) {
    // The cast is unchecked, so the delegate must be given a `MedalDisplay`.
    const MedalDisplay::Placement placement = static_cast<MedalDisplay*>(grid)->pendingPlacement();
    const Callback<> timedOut{this,
                              &ProfileFlow::handleCurrentMedalSetFailureCurrentDisPlayerLayer};
    if (!lobby().requests().send(
            ClientNoticeServerMedalIsSetInfoRequest(placement.medal, placement.slot),
            {.onTimeOut = timedOut})) {
        if (panel_) {
            panel_->updateCurrentMedalDisplayerLayerWhenMedalSetIsFailure();
        }
        return;
    }
    // Remembered only once the request is out, so a send that fails leaves no placement waiting
    // for a reply.
    placing_ = placement;
}

void ProfileFlow::onReceivedClientNoticeServerMedalIsSetInfoResponse(
    const ClientNoticeServerMedalIsSetInfoResponse& reply) {
    // After a timeout the placement has already been taken back on screen, so a late reply finds
    // nothing pending and is dropped.
    if (!placing_) {
        return;
    }
    // Emptied before the reply is judged, so whatever the outcome a timeout that follows finds
    // nothing to undo.
    const MedalDisplay::Placement placement = *std::exchange(placing_, std::nullopt);
    if (!lobby().requests().acceptOrResynchronise(
            reply, ErrorId::kDataOutOfStep,
            {this, &ProfileFlow::updatePlayerInfolayerWhenPlayerSetPortaintDataAbnormal})) {
        if (panel_) {
            panel_->updateCurrentMedalDisplayerLayerWhenMedalSetIsFailure();
        }
        return;
    }
    playerInfo().updateSpecifiedMedalLatestPositonByMedalID(placement.medal, placement.slot);
    // Zero means the slot was empty. If medal 7 goes into slot 2 where medal 4 was, 7 gets
    // position 2 and 4 gets position 0.
    if (placement.replaced != 0) {
        playerInfo().updateSpecifiedMedalLatestPositonByMedalID(placement.replaced, 0);
    }
    if (panel_) {
        panel_->updateCurrentMedalDisplayerLayerWhenMedalSetIsSucceed();
    }
}

void ProfileFlow::handleCurrentMedalSetFailureCurrentDisPlayerLayer() {
    // Whichever comes first, reply or timeout, empties `placing_`; a timeout that comes second
    // stops here and shows no error.
    if (!std::exchange(placing_, std::nullopt)) {
        return;
    }
    lobby().deleteGameNetworkWaittingLayer();
    lobby().showNotice(ErrorId::kGeneralFailure);
    if (panel_) {
        panel_->updateCurrentMedalDisplayerLayerWhenMedalSetIsFailure();
    }
}

// Lowers the badge on the lobby's portrait and on the panel's medal tab, then updates the medal's
// first-got mark in the profile. The medal's ID travels in the node's tag and is cut to eight
// bits, so it must not exceed 255.
void ProfileFlow::onResponseGamePlayerMedalCickedOnMainMenuScene(Node* medal) {
    lobby()
        .getCommonUILayer()
        ->getPlayerPortraitLayer()
        ->dereaseLargePortraitLabelOnPlayerPortraitShowLayer();
    if (panel_) {
        panel_->updateRedCircleLabelOnInfoPanelWithMedalTab(CountBadge::kOneFewer);
    }
    playerInfo().updateMarkWhetherPlayerFirstGotMedalFlag(
        static_cast<std::uint8_t>(medal->getTag()));
}

} // namespace grumbleton
