#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "base/ArrayList.h"
#include "model/SettlementRecords.h"
#include "net/TelegramBase.h"

// The results of networked games. One that has the error flag set carries nothing: its body is
// neither sent nor read, so that it cannot overwrite the profile.

namespace grumbleton {

struct GamePVPStandardModeOverResponse
    : Telegram<TELE_DETAIL_TYPE::GamePVPStandardModeOverResponse> {
    void completeFromHeroRecords(const HeroRecordSource& heroes) override;

    ArrayList<SinglePlayerGamePVPModeWinOrLoseInfo> players;
    GameRewardAssembleInfo experience;
    ArrayList<GameSingleHeroGotExpInfo> heroResults;
    LordshipProgress lordship;

private:
    void layout(Wire& wire) override;
};

/// Accepted from a server, but it has no notice name and reaches no screen.
struct GamePVP1V1RankModeOverResponse : Telegram<TELE_DETAIL_TYPE::GamePVP1V1RankModeOverResponse> {
};

struct ServerNoticeClientPVPStandard1V1FreeModeGameOverResponse
    : Telegram<TELE_DETAIL_TYPE::ServerNoticeClientPVPStandard1V1FreeModeGameOverResponse> {
    void completeFromHeroRecords(const HeroRecordSource& heroes) override;

    ArrayList<SinglePlayerGamePVPModeWinOrLoseInfo> players; ///< Without rank and score.
    GameRewardAssembleInfo experience;
    ArrayList<GameSingleHeroGotExpInfo> heroResults;
    LordshipProgress lordship;
    std::uint16_t winningStreak = 0;

private:
    void layout(Wire& wire) override;
};

struct ServerNoticeClientPVPStandard1V1RankModeGameOverResponse
    : Telegram<TELE_DETAIL_TYPE::ServerNoticeClientPVPStandard1V1RankModeGameOverResponse> {
    ServerNoticeClientPVPStandard1V1RankModeGameOverResponse() = default;
    explicit ServerNoticeClientPVPStandard1V1RankModeGameOverResponse(
        ServerPVP1V1RankModeGameOverInfo outcome)
        : outcome(std::move(outcome)) {}

    ServerPVP1V1RankModeGameOverInfo outcome;

private:
    void layout(Wire& wire) override;
};

struct GamePVPCustomModeOverResponse : Telegram<TELE_DETAIL_TYPE::GamePVPCustomModeOverResponse> {
    GamePVPCustomModeOverResponse() = default;
    explicit GamePVPCustomModeOverResponse(std::uint8_t result) : result(result) {}

    std::uint8_t result = 0; ///< SinglePlayerGamePVPModeWinOrLoseInfo::kWon, or lost.

private:
    void layout(Wire& wire) override;
};

/// Pushed to a player who left a multi-player game after dying, once that game has ended.
struct ServerPushPVPMultiPlayModeSetleAccountInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ServerPushPVPMultiPlayModeSetleAccountInfoResponse> {
    ServerPushPVPMultiPlayModeSetleAccountInfoResponse() = default;
    explicit ServerPushPVPMultiPlayModeSetleAccountInfoResponse(
        std::optional<PlayerDeadQuitGameSetleAccountInfo> settlement)
        : settlement(std::move(settlement)) {}

    void completeFromHeroRecords(const HeroRecordSource& heroes) override;

    std::optional<PlayerDeadQuitGameSetleAccountInfo>
        settlement; ///< Empty when the message failed.

private:
    void layout(Wire& wire) override;
};

} // namespace grumbleton
