/*
 * Declares the lobby flow behind the ranking button. Sending, receiving and closing are separate
 * steps joined by callbacks and notices, so the fields at the end carry what one step must know of
 * another. The dialogs are held weakly.
 */
#pragma once

#include <cstdint>

#include "lobby/LobbyFlow.h"
#include "model/RankingRecords.h"

namespace grumbleton {

class GameRankingLayer;
class GameRankingPlayerInfoLayer;
struct ClientNoticeServerSendRankSignalPlayerInfoResponse;
struct GetRankInfoTaleResponse;

/// The ranking button: the boards (GameRankingLayer.h), a ranked player's profile and the reward
/// lists. A reply that comes after the board closed only refreshes the carousel.
class RankingFlow : public LobbyFlow {
public:
    explicit RankingFlow(MainMenuScene& lobby);

    /// Null while closed.
    GameRankingLayer* getBoard() const { return board_; }
    // Null while no profile is open, and already null during its closing animation.
    GameRankingPlayerInfoLayer* getPlayerDetail() const { return detail_; }

    // Opens the board without the nickname check that the button goes through; does nothing while
    // one is open.
    void showGameRankingLayer();

private:
    void onRequestTimedOut() override;
    void onResponseGameRankingButtonClicked();
    // False when nothing went out: no reply is awaited then, and the caller has to show the
    // failure.
    bool onSendGetGameRankingInfoRequestEvent(RankBoardKind mode);
    bool againSendGameRankingInfoAndCheckNetWork();
    void onReceivedRankingInfoEvent(const GetRankInfoTaleResponse& reply);
    void showErrorInfoWhenSendGetGameRankingInfoRequestTimeOut();
    void onResponseGameRankingLayerCloseBtnClickedEndEvent();

    void onResponseGameRankingLayerSinglePlayerInfoBtnClickedEndEvent(Node* row);
    bool onSendGetGameRankingSinglePlayerDetailInfoRequestEvent(std::uint16_t playerId,
                                                                RankBoardKind mode);
    void onReceivedGetGameRankingSinglePlayerDetailInfoEvent(
        const ClientNoticeServerSendRankSignalPlayerInfoResponse& reply);
    void showGameRankingSinglePlayerDetailInfoLayer(const RankSinglePlayerInfoFromServer& entry,
                                                    const RankModeSinglePlayerDetailInfo& details);
    void onResponseGameRankingPlayerInfoLayerCloseBtnClickedEndEvent();

    WeakRef<GameRankingLayer> board_;
    WeakRef<GameRankingPlayerInfoLayer> detail_;
    // The player of the last profile request sent; it has a meaning while detailAwaited_ is set.
    std::uint16_t askedPlayer_ = 0;
    bool boardAwaited_ = false;
    bool detailAwaited_ = false;
};

} // namespace grumbleton
