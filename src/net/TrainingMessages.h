#pragma once

#include <cstdint>

#include "model/SettlementRecords.h"
#include "net/TelegramBase.h"

// The training road. Its games are played on the device; the server keeps the distance walked and
// pays each chest that it reaches, once.

namespace grumbleton {

/// Asks how far the player has come.
struct ClientSendGotAITrainingRoadInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientSendGotAITrainingRoadInfoRequest> {};

struct ClientSendGotAITrainingRoadInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientSendGotAITrainingRoadInfoResponse> {
    ClientSendGotAITrainingRoadInfoResponse() = default;
    explicit ClientSendGotAITrainingRoadInfoResponse(std::int32_t distance) : distance(distance) {}

    std::int32_t distance = 0; ///< Whole metres from the road's start.

private:
    void layout(Wire& wire) override;
};

/// A training game begins. It costs a point of practice energy and is good for one result.
struct ClientSendStartAITrainingGameInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientSendStartAITrainingGameInfoRequest> {
    static constexpr std::uint8_t kOneVersusOne = 5;
    static constexpr std::uint8_t kFivePlayers = 6;

    ClientSendStartAITrainingGameInfoRequest() = default;
    explicit ClientSendStartAITrainingGameInfoRequest(std::uint8_t roomType,
                                                      std::uint32_t startNumber = 0)
        : roomType(roomType), startNumber(startNumber) {}

    std::uint8_t roomType = kFivePlayers;
    /// Chosen afresh for each game (`newRequestNumber`) and kept when the same start is sent again,
    /// so that the server charges it once. 0, as from a client that sends none, is no number.
    std::uint32_t startNumber = 0;

private:
    void layout(Wire& wire) override;
};

/// Refused with the energy left when there is none.
struct ClientSendStartAITrainingGameInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientSendStartAITrainingGameInfoResponse> {
    ClientSendStartAITrainingGameInfoResponse() = default;
    explicit ClientSendStartAITrainingGameInfoResponse(PlayerEnergyInfo energy) : energy(energy) {}

    PlayerEnergyInfo energy;

private:
    void layout(Wire& wire) override;
};

/// The end of the game that was started.
struct ClientSendAITrainingGameOverInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientSendAITrainingGameOverInfoRequest> {
    ClientSendAITrainingGameOverInfoRequest() = default;
    explicit ClientSendAITrainingGameOverInfoRequest(bool won) : won(won) {}

    bool won = false;

private:
    void layout(Wire& wire) override;
};

/// What the last game earned. A result sent again gets the same answer and is paid nothing more.
struct ClientSendAITrainingGameOverInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientSendAITrainingGameOverInfoResponse> {
    std::int32_t gained = 0;   ///< Metres walked in that game.
    std::int32_t distance = 0; ///< Where the player stands now.
    std::int32_t gold = 0;     ///< What the chests passed paid.
    std::int32_t diamonds = 0;

private:
    void layout(Wire& wire) override;
};

} // namespace grumbleton
