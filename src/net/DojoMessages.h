/*
 * Declares requests and responses that are tied to their message type through the template
 * argument of Telegram. Those with a body hold it in public fields and override layout() to pass
 * these to Wire; the others are empty structs that add nothing to the base. A message can be
 * default-constructed and filled later, or, where a second constructor exists, built complete in
 * one step.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "base/ArrayList.h"
#include "model/GameEnums.h"
#include "model/SettlementRecords.h"
#include "model/TableEnums.h"
#include "net/TelegramBase.h"

// The practice dojo: energy, results and rewards of games against computer players.

namespace grumbleton {

struct ClientJoinPVCPracticeDojoModeGameInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientJoinPVCPracticeDojoModeGameInfoRequest> {};

struct ClientJoinPVCPracticeDojoModeGameInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientJoinPVCPracticeDojoModeGameInfoResponse> {
    // Has to be spelled out, since declaring the constructor below suppresses the implicit default
    // one, and an empty message could then no longer be created.
    ClientJoinPVCPracticeDojoModeGameInfoResponse() = default;
    // Being explicit, it keeps a bare PlayerEnergyInfo from silently turning into a message.
    explicit ClientJoinPVCPracticeDojoModeGameInfoResponse(PlayerEnergyInfo energy)
        : energy(energy) {}

    PlayerEnergyInfo energy;

private:
    void layout(Wire& wire) override;
};

/// The end of a practice game, won or not.
struct ClientReceivePVCPracticeDojoModeGameWinInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientReceivePVCPracticeDojoModeGameWinInfoRequest> {
    ClientReceivePVCPracticeDojoModeGameWinInfoRequest() = default;
    // The lists are taken by value and moved into the fields, so a caller that passes temporaries
    // avoids a copy. Leaving out consumedCards means an empty list.
    ClientReceivePVCPracticeDojoModeGameWinInfoRequest(
        std::uint8_t playerCount, GameRole role, ArrayList<std::uint16_t> heroIDs,
        ReportedResult result, ArrayList<ClientSpecialConsumeCardInfo> consumedCards = {})
        : playerCount(playerCount),
          role(role),
          heroIDs(std::move(heroIDs)),
          result(result),
          consumedCards(std::move(consumedCards)) {}

    std::uint8_t playerCount = 0;
    // The braces value-initialise the field, so a default-constructed message never holds an
    // indeterminate role.
    GameRole role{};
    ArrayList<std::uint16_t> heroIDs; ///< The local player's hero.
    ReportedResult result{};
    ArrayList<ClientSpecialConsumeCardInfo> consumedCards;

private:
    void layout(Wire& wire) override;
};

/// What the game earned. The rewards have no event bonus.
struct ClientReceivePVCPracticeDojoModeGameWinInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientReceivePVCPracticeDojoModeGameWinInfoResponse> {
    // Call this once heroResults holds its entries; it hands that list to the hero records, which
    // fill in the states before the gain.
    void completeFromHeroRecords(const HeroRecordSource& heroes) override;

    ArrayList<GameSingleHeroGotExpInfo> heroResults;
    GameRewardAssembleInfo experience;
    GameRewardAssembleInfo gold;
    GameRewardAssembleInfo diamonds;
    LordshipProgress lordship;

private:
    void layout(Wire& wire) override;
};

struct ClientReceivePVCPracticeDojoModeGameRewardInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientReceivePVCPracticeDojoModeGameRewardInfoRequest> {};

struct ClientReceivePVCPracticeDojoModeGameRewardInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientReceivePVCPracticeDojoModeGameRewardInfoResponse> {};

struct ClientSendStartPVEGameInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientSendStartPVEGameInfoRequest> {};

/// A refusal for lack of energy still carries the body, for the purchase dialog.
struct ClientSendStartPVEGameInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientSendStartPVEGameInfoResponse> {
    // Needed for the same reason as in the other energy response: the explicit constructor would
    // otherwise remove it.
    ClientSendStartPVEGameInfoResponse() = default;
    explicit ClientSendStartPVEGameInfoResponse(PlayerEnergyInfo energy) : energy(energy) {}

    PlayerEnergyInfo energy;

private:
    void layout(Wire& wire) override;
};

} // namespace grumbleton
