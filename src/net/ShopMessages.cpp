/*
 * Puts the fields of the shop, energy and rank mode messages on the wire. Most layouts are a plain
 * list whose order is the format. The rank mode ticket is the exception: its status decides how
 * much follows, and its game results are converted one by one.
 */
#include "net/ShopMessages.h"

#include "net/RecordLayouts.h"
#include "net/Wire.h"

namespace grumbleton {

void GetProductInfoResponse::layout(Wire& wire) {
    wire(products);
}

void BuyProductRequest::layout(Wire& wire) {
    wire(kind, itemID);
}

void ClientBoughtSpecifiedCardRequest::layout(Wire& wire) {
    wire(specialCardID);
    // Counts from 0 to 255 arrive unchanged; 300 would go out as 44.
    wire.lowByte(count);
}

void CurrentPlayerSelectedSpecifiedCardRequest::layout(Wire& wire) {
    wire(specialCardID, gameType);
}

void ClientSendBuySpecifiedHeroPropertyInfoRequest::layout(Wire& wire) {
    wire(heroID, level, unlockKind, unlockValue);
}

void ClientSendBuySpecifiedHeroPropertyInfoResponse::layout(Wire& wire) {
    wire(lordship);
}

void ClientSendGotGameFirstChargeDetailInfoResponse::layout(Wire& wire) {
    wire(offers);
}

void ClientSendBuyGameEnergyInfoRequest::layout(Wire& wire) {
    wire(mode);
}

void ClientSendBuyGameEnergyInfoResponse::layout(Wire& wire) {
    wire(energy);
}

/// A game's result travels as a digit character and is kept as that digit plus one.
static void resultDigit(Wire& wire, std::uint8_t& result) {
    // The offset is 47: a kept 1 travels as '0' (48), and an arriving '1' (49) is kept as 2.
    constexpr int kOffset = '0' - 1;
    auto digit = static_cast<std::uint8_t>(result + kOffset);
    wire(digit);
    wire.assign(result, static_cast<std::uint8_t>(digit - kOffset));
}

void GotServerPVP1V1RankModeCurrentLatestInfoResponse::layout(Wire& wire) {
    wire(run.status, run.ticketPrice, run.spareValue);
    // The status must pass first, because this test uses it. Without a ticket the message ends
    // here, and the fields of the run below are left as they were.
    if (run.status != ServerPVP1V1RankModeCurrentLatestInfo::kNoTicket) {
        wire(run.lives, run.victories, run.victoryRewards, run.streak, run.streakRewards);
        wire.list(run.results, resultDigit);
    }
}

} // namespace grumbleton
