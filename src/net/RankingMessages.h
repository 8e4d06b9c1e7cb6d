/*
 * Declares the requests and answers for the ranking boards, for a ranked player's profile and for
 * placing a medal. Boards and profiles are both asked for by kind, and each answer wraps one model
 * record that its layout fills. The constructors move those records in, since they hold lists.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "model/RankingRecords.h"
#include "net/TelegramBase.h"

// The ranking boards, and the medals shown on a profile.

namespace grumbleton {

struct ClientNoticeServerMedalIsSetInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientNoticeServerMedalIsSetInfoRequest> {
    ClientNoticeServerMedalIsSetInfoRequest() = default;
    ClientNoticeServerMedalIsSetInfoRequest(std::uint8_t medalID, std::uint8_t displayPosition)
        : medalID(medalID), displayPosition(displayPosition) {}

    std::uint8_t medalID = 0;
    // In the medal records a position counts from 1, and 0 means that the medal is not shown.
    std::uint8_t displayPosition = 0;

private:
    void layout(Wire& wire) override;
};

// Has no body, so it repeats neither the medal nor the position.
struct ClientNoticeServerMedalIsSetInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientNoticeServerMedalIsSetInfoResponse> {};

struct ClientNoticeServerSendRankInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientNoticeServerSendRankInfoRequest> {
    ClientNoticeServerSendRankInfoRequest() = default;
    explicit ClientNoticeServerSendRankInfoRequest(RankBoardKind kind) : kind(kind) {}

    // The braces give the zero value, so a request made with the default constructor still needs
    // its kind set.
    RankBoardKind kind{};

private:
    void layout(Wire& wire) override;
};

/// One board. For a kind that the client does not know it stays empty.
struct GetRankInfoTaleResponse : Telegram<TELE_DETAIL_TYPE::GetRankInfoTaleResponse> {
    GetRankInfoTaleResponse() = default;
    explicit GetRankInfoTaleResponse(RankAllInfoFromServer board) : board(std::move(board)) {}

    RankAllInfoFromServer board;

private:
    void layout(Wire& wire) override;
};

/// Asks for the profile of a player on a board.
struct ClientNoticeServerSendRankSignalPlayerInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientNoticeServerSendRankSignalPlayerInfoRequest> {
    ClientNoticeServerSendRankSignalPlayerInfoRequest() = default;
    ClientNoticeServerSendRankSignalPlayerInfoRequest(std::uint16_t playerID, RankBoardKind kind)
        : playerID(playerID), kind(kind) {}

    std::uint16_t playerID = 0;
    RankBoardKind kind{};

private:
    void layout(Wire& wire) override;
};

// Does not name the player, so the receiver has to remember whom it asked about.
struct ClientNoticeServerSendRankSignalPlayerInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientNoticeServerSendRankSignalPlayerInfoResponse> {
    ClientNoticeServerSendRankSignalPlayerInfoResponse() = default;
    explicit ClientNoticeServerSendRankSignalPlayerInfoResponse(
        RankModeSinglePlayerDetailInfo details)
        : details(std::move(details)) {}

    // Its medals come without the first-got flag, which rankedPlayerMedals leaves out.
    RankModeSinglePlayerDetailInfo details;

private:
    void layout(Wire& wire) override;
};

} // namespace grumbleton
