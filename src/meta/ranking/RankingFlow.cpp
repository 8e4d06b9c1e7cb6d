/*
 * Runs the ranking board from the lobby button to the server's replies: it opens the dialog over a
 * backdrop, asks for the board in front and hands the answer back to be shown. A row click starts
 * a second round of the same shape for one player's profile. boardAwaited_ and detailAwaited_ tell
 * which answer is still due; they go up after a successful send and come down with the reply or
 * the time-out, so a reply that finds its flag down is dropped.
 */
#include "meta/ranking/RankingFlow.h"

#include "app/Connection.h"
#include "base/Log.h"
#include "data/ErrorIds.h"
#include "foundation/Build.h"
#include "foundation/dialogs/CommonDisplayrLayer.h"
#include "foundation/touch/TouchSprite.h"
#include "lobby/MainMenuScene.h"
#include "lobby/ModeCarousel.h"
#include "meta/ranking/GameRankingLayer.h"
#include "meta/ranking/GameRankingPlayerInfoLayer.h"
#include "net/RankingMessages.h"

namespace grumbleton {
namespace {

// The order matters: the profile's backdrop at 256 lies over the board at 255 and under the
// profile at 257, so the board is covered while a profile is open.
constexpr int kBoardBackdropZ = 253;
constexpr int kBoardZ = 255;
constexpr int kDetailBackdropZ = 256;
constexpr int kDetailZ = 257;
constexpr Point kBoardStart{-35, 728};
constexpr Point kDetailStart{0, 748};
/// A row whose touch began outside the list's visible part opens nothing.
constexpr float kLowestRowTouch = 75;
constexpr float kHighestRowTouch = 490;

} // namespace

RankingFlow::RankingFlow(MainMenuScene& lobby) : LobbyFlow(lobby) {
    lobby.offer(LobbyEntry::Ranking, {this, &RankingFlow::onResponseGameRankingButtonClicked});
    lobby.offerSign(LobbyEntry::Ranking, {.sound = sounds::kButton});
    notices().on(this, &RankingFlow::onReceivedRankingInfoEvent);
    notices().on(this, &RankingFlow::onReceivedGetGameRankingSinglePlayerDetailInfoEvent);
}

// The board

void RankingFlow::onResponseGameRankingButtonClicked() {
    lobby().requireNickname({this, &RankingFlow::showGameRankingLayer});
}

void RankingFlow::showGameRankingLayer() {
    // A second call while a board is open must stop here, before another backdrop is created.
    if (board_) {
        return;
    }
    CommonUILayer* topBar = lobby().getCommonUILayer();
    lobby().createBlackBackImageOnCommonLayer(kBoardBackdropZ);
    auto* board = GameRankingLayer::create(NodeCallback{
        this, &RankingFlow::onResponseGameRankingLayerSinglePlayerInfoBtnClickedEndEvent});
    board->registerCloseButtonClickedDelegate(
        {this, [this] { onResponseGameRankingLayerCloseBtnClickedEndEvent(); }});
    board->registerRefreshRankLayerDelegate(
        {this, [this] { againSendGameRankingInfoAndCheckNetWork(); }});
    // The backdrop outlives the click on the close button: it goes when the dialog itself does.
    board->setOnGone({&lobby(), &MainMenuScene::deleteBlackBackImageOnCommonLayer});
    board_ = board;
    topBar->addChildAt(board, kBoardStart, kBoardZ);
    const float middle = winWidth() / 2;
    board->runAction(CommonDisplayrLayer::getSpecifiedLayerAppearAnimation(
        {middle, 25}, {middle - 412, 630}, {middle + 413, 670}, 1.15F, 1.8F, 0.7F, 1));
    // The mode is read from the new board, so the request fits the tab it opens on. The board then
    // shows either its wait layer or its failure state until a reply comes.
    if (onSendGetGameRankingInfoRequestEvent(board->getRankModeType())) {
        board->playerRequestRankWaitGrayLayer();
    } else {
        board->playerRequestRankInfoFailure();
    }
}

bool RankingFlow::onSendGetGameRankingInfoRequestEvent(RankBoardKind mode) {
    if (!isConnected()) {
        return false;
    }
    if (!sendQuietly(ClientNoticeServerSendRankInfoRequest(mode))) {
        logError("[{}] Failed to send request for get game ranking detail information.",
                 "RankingFlow");
        return false;
    }
    // The lobby's overlay is turned off because callers put a wait layer on the board itself. The
    // profile request below keeps the default options.
    lobby().requests().awaitReply({.showsOverlay = false});
    boardAwaited_ = true;
    return true;
}

bool RankingFlow::againSendGameRankingInfoAndCheckNetWork() {
    if (isConnected()) {
        // The board may have closed before a retry. The test on the left then keeps anything from
        // being sent, and the result is false.
        const bool sent = board_ && onSendGetGameRankingInfoRequestEvent(board_->getRankModeType());
        if (board_) {
            sent ? board_->playerRequestRankWaitGrayLayer()
                 : board_->playerRequestRankInfoFailure();
        }
        return sent;
    }
    // The dialog's callback comes back into this function, so the player can go on retrying until
    // the connection is there.
    lobby().requests().showGameNetworkNotConnectedDialog(
        {this, [this] { againSendGameRankingInfoAndCheckNetWork(); }});
    if (board_) {
        board_->playerRequestRankInfoFailure();
    }
    return false;
}

void RankingFlow::onReceivedRankingInfoEvent(const GetRankInfoTaleResponse& reply) {
    if (!std::exchange(boardAwaited_, false)) {
        return;
    }
    // Ends the wait before looking at the result, so that a failed reply ends it too.
    lobby().requests().finish();
    if (reply.failed()) {
        showErrorInfoWhenSendGetGameRankingInfoRequestTimeOut();
        return;
    }
    if (board_) {
        board_->updateCurrentSelectedRankingList(reply.board);
    }
    if (ModeCarousel* carousel = lobby().getCarousel()) {
        carousel->updateMultipModeScoreAndRank();
    }
}

void RankingFlow::showErrorInfoWhenSendGetGameRankingInfoRequestTimeOut() {
    if (board_) {
        board_->playerRequestRankInfoTimeOut();
    }
}

// The time-out cuts the connection, so the answer never comes: the board offers to ask again.
void RankingFlow::onRequestTimedOut() {
    // A pending profile is given up without a word to the board; a pending board request is
    // reported below.
    detailAwaited_ = false;
    if (std::exchange(boardAwaited_, false)) {
        showErrorInfoWhenSendGetGameRankingInfoRequestTimeOut();
    }
}

void RankingFlow::onResponseGameRankingLayerCloseBtnClickedEndEvent() {
    if (board_) {
        board_->playAnimiateWhenCloseCurrentLayer();
    }
    // Forgotten as soon as the animation starts, so a late reply finds no board to fill and the
    // button can open a new one.
    board_ = nullptr;
}

// A ranked player

void RankingFlow::onResponseGameRankingLayerSinglePlayerInfoBtnClickedEndEvent(Node* row) {
    // The cast is unchecked: the sender must be a TouchSprite. Its tag must be the player's id and
    // fit 16 bits, as 65537 would be sent as 1.
    const float y = static_cast<TouchSprite*>(row)->getStartPoint().y;
    // Both limits belong to the list: a touch begun at 75 or 490 opens the profile, one at 74 or
    // 491 does not.
    if (y < kLowestRowTouch || y > kHighestRowTouch || !board_) {
        return;
    }
    playSound(sounds::kSelection);
    onSendGetGameRankingSinglePlayerDetailInfoRequestEvent(
        static_cast<std::uint16_t>(row->getTag()), board_->getRankModeType());
}

bool RankingFlow::onSendGetGameRankingSinglePlayerDetailInfoRequestEvent(std::uint16_t playerId,
                                                                         RankBoardKind mode) {
    if (!isConnected() ||
        !sendQuietly(ClientNoticeServerSendRankSignalPlayerInfoRequest(playerId, mode))) {
        lobby().showNotice(ErrorId::kRequestNotSent);
        return false;
    }
    // Remembered because the reply's handler uses this id, not one from the reply, to find the
    // entry on the board.
    askedPlayer_ = playerId;
    detailAwaited_ = true;
    lobby().requests().awaitReply();
    return true;
}

void RankingFlow::onReceivedGetGameRankingSinglePlayerDetailInfoEvent(
    const ClientNoticeServerSendRankSignalPlayerInfoResponse& reply) {
    if (!std::exchange(detailAwaited_, false)) {
        return;
    }
    lobby().requests().finish();
    if (reply.failed()) {
        logError("[{}] Failed to get ranking single player info!", "RankingFlow");
        lobby().showNotice(ErrorId::kRequestNotSent);
        return;
    }
    // A profile that is already open is left as it is, and without a board there is no entry to
    // look up. If the board shown last lacks the player, the entry is an empty one and the profile
    // still opens.
    if (board_ && !detail_) {
        showGameRankingSinglePlayerDetailInfoLayer(
            board_->getRankSinglePlayerInfoByPlayerID(askedPlayer_), reply.details);
    }
}

void RankingFlow::showGameRankingSinglePlayerDetailInfoLayer(
    const RankSinglePlayerInfoFromServer& entry, const RankModeSinglePlayerDetailInfo& details) {
    CommonUILayer* topBar = lobby().getCommonUILayer();
    lobby().createBlackBackImageOnCommonLayer(kDetailBackdropZ);
    auto* detail = GameRankingPlayerInfoLayer::create(entry, details);
    detail->registerCloseButtonClickedDelegate(
        {this, [this] { onResponseGameRankingPlayerInfoLayerCloseBtnClickedEndEvent(); }});
    detail->setOnGone({&lobby(), &MainMenuScene::deleteBlackBackImageOnCommonLayer});
    detail_ = detail;
    topBar->addChildAt(detail, kDetailStart, kDetailZ);
    detail->setScale(0.85F);
    const float middle = winWidth() / 2;
    detail->runAction(CommonDisplayrLayer::getSpecifiedLayerAppearAnimation(
        {middle, 115}, {middle - 312, 530}, {middle + 298, 575}, 0.85F, 1, 0.65F, 0.4F));
}

void RankingFlow::onResponseGameRankingPlayerInfoLayerCloseBtnClickedEndEvent() {
    if (detail_) {
        detail_->playAnimiateWhenCloseCurrentLayer();
    }
    // Cleared at once, which makes a repeated close harmless and lets the next reply open a
    // profile while this one is still leaving.
    detail_ = nullptr;
}

} // namespace grumbleton
