#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "base/ArrayList.h"
#include "model/ModeEnums.h"
#include "model/SettlementRecords.h"
#include "model/TableEnums.h"
#include "net/TelegramBase.h"

// The story mode's progress.

namespace grumbleton {

struct GotRPGProgressInfoResponse : Telegram<TELE_DETAIL_TYPE::GotRPGProgressInfoResponse> {
    GotRPGProgressInfoResponse() = default;
    explicit GotRPGProgressInfoResponse(std::string progress) : progress(std::move(progress)) {}

    std::string progress;

private:
    void layout(Wire& wire) override;
};

/// The end of a story task.
struct LocalRPGProgressDataSynchronousNetworkRPGProgressDataRequest
    : Telegram<TELE_DETAIL_TYPE::LocalRPGProgressDataSynchronousNetworkRPGProgressDataRequest> {
    LocalRPGProgressDataSynchronousNetworkRPGProgressDataRequest() = default;
    LocalRPGProgressDataSynchronousNetworkRPGProgressDataRequest(
        GameType gameType, std::string progress,
        ArrayList<ClientSpecialConsumeCardInfo> consumedCards, ArrayList<std::uint16_t> rewardIDs,
        ReportedResult result);

    GameType m_PlayerGameType{};
    std::string m_RPGProgressInfo; ///< Stage, task and difficulty in decimal, as in "123".
    ArrayList<ClientSpecialConsumeCardInfo> consumedCards;
    ArrayList<std::uint16_t> m_GameRPGRewardID; ///< What the newly won stars earn and unlock.
    ReportedResult result{};
    /// Chosen afresh for each game's result and kept when the same result is sent again, so that
    /// the server applies it once. 0, as from a client that sends none, is no number.
    std::uint32_t resultNumber = 0;

private:
    void layout(Wire& wire) override;
};

/// A new `resultNumber`, never 0: random, so that it is unlike the one last applied (but for one
/// chance in four billion) whatever this device or another has sent since. Main thread only.
std::uint32_t newResultNumber();

struct LocalRPGProgressDataSynchronousNetworkRPGProgressDataResponse
    : Telegram<TELE_DETAIL_TYPE::LocalRPGProgressDataSynchronousNetworkRPGProgressDataResponse> {};

struct ClientReveiveRPGRewardResponse : Telegram<TELE_DETAIL_TYPE::ClientReveiveRPGRewardResponse> {
};

struct ClientSendServerGotRPGRewardInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientSendServerGotRPGRewardInfoResponse> {};

} // namespace grumbleton
