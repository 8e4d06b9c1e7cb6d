#pragma once

#include <cstdint>
#include <utility>

#include "base/ArrayList.h"
#include "base/Property.h"
#include "model/Card.h"
#include "model/SettlementRecords.h"
#include "net/TelegramBase.h"

// What only the rules engine on the device says: the end of an offline game, and the steps of a
// tutorial script. None of these has a body, so their fields never travel.

namespace grumbleton {

/// The end of a story task. The first star is the win itself.
struct LocalServerNoticeClientRPGGameOverResponse
    : Telegram<TELE_DETAIL_TYPE::LocalServerNoticeClientRPGGameOverResponse> {
    LocalServerNoticeClientRPGGameOverResponse() = default;
    LocalServerNoticeClientRPGGameOverResponse(bool won, bool firstStar, bool secondStar,
                                               bool thirdStar)
        : won(won), firstStar(firstStar), secondStar(secondStar), thirdStar(thirdStar) {}

    bool won = false;
    bool firstStar = false;
    bool secondStar = false;
    bool thirdStar = false;
};

/// The end of a practice game.
struct LocalServerNoticeClientAITrainingGameOverResponse
    : Telegram<TELE_DETAIL_TYPE::LocalServerNoticeClientAITrainingGameOverResponse> {
    LocalServerNoticeClientAITrainingGameOverResponse() = default;
    LocalServerNoticeClientAITrainingGameOverResponse(
        bool won, std::int32_t score, ArrayList<AIPlayerSettlementInfo> computerPlayers)
        : won(won), score(score), computerPlayers(std::move(computerPlayers)) {}

    bool won = false;
    std::int32_t score = 0;
    ArrayList<AIPlayerSettlementInfo> computerPlayers;
};

/// Shows the dialogue of a tutorial step beside a seat.
struct LocalServerNoticeClientExcuteBubbleDisplay
    : Telegram<TELE_DETAIL_TYPE::LocalServerNoticeClientExcuteBubbleDisplay> {
    PROPERTY(std::uint8_t, operatetype)
    PROPERTY(std::uint32_t, OperateID)
    PROPERTY(std::uint32_t, BubblePositionSeatNumber)
    PROPERTY(std::uint8_t, GestureBubbleDeletionCondition)
    PROPERTY(std::uint8_t, GestureBubbleConditionParameter)
};

/// Starts the guidance of a tutorial operation.
struct LocalServerNoticeClientExcuteOperate
    : Telegram<TELE_DETAIL_TYPE::LocalServerNoticeClientExcuteOperate> {
    LocalServerNoticeClientExcuteOperate() = default;
    explicit LocalServerNoticeClientExcuteOperate(std::int32_t operationID)
        : operationID(operationID) {}

    std::int32_t operationID = 0;
};

struct LocalServerNoticeClientUnlockOrLockAllUI
    : Telegram<TELE_DETAIL_TYPE::LocalServerNoticeClientUnlockOrLockAllUI> {
    LocalServerNoticeClientUnlockOrLockAllUI() = default;
    explicit LocalServerNoticeClientUnlockOrLockAllUI(bool locked) : locked(locked) {}

    bool locked = false;
};

/// The end of a tower floor.
struct LocalServerSendClientVarezoGameOverInfoResponse
    : Telegram<TELE_DETAIL_TYPE::LocalServerSendClientVarezoGameOverInfoResponse> {
    LocalServerSendClientVarezoGameOverInfoResponse() = default;
    LocalServerSendClientVarezoGameOverInfoResponse(bool won, std::uint8_t remainingLife)
        : won(won), remainingLife(remainingLife) {}

    bool won = false;
    std::uint8_t remainingLife = 0; ///< 0 when lost.
};

/// The cards with which the hero recovers after a won tower floor.
struct LocalServerNoticeClientVarezoOverNeedPlayCardListInfoResponse
    : Telegram<TELE_DETAIL_TYPE::LocalServerNoticeClientVarezoOverNeedPlayCardListInfoResponse> {
    LocalServerNoticeClientVarezoOverNeedPlayCardListInfoResponse() = default;
    explicit LocalServerNoticeClientVarezoOverNeedPlayCardListInfoResponse(ArrayList<CardId> cards)
        : cards(std::move(cards)) {}

    ArrayList<CardId> cards;
};

struct LocalServerNoticeClientAsynchronous3V3GameOverInfoResponse
    : Telegram<TELE_DETAIL_TYPE::LocalServerNoticeClientAsynchronous3V3GameOverInfoResponse> {
    LocalServerNoticeClientAsynchronous3V3GameOverInfoResponse() = default;
    explicit LocalServerNoticeClientAsynchronous3V3GameOverInfoResponse(bool won) : won(won) {}

    bool won = false;
};

} // namespace grumbleton
