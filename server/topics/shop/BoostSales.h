#pragma once

#include <cstdint>

#include "base/ArrayList.h"
#include "model/ShopRecords.h"
#include "server/Exchange.h"

namespace grumbleton {
struct GameFirstChargeLocalDetailInfo;
}

namespace grumbleton::server {

class Rewards;

/// A boost or a membership of the shop's items, paid as the request says: boosts of types 7 and 8
/// in gold, the others and memberships in diamonds. The diamonds paid raise the VIP value. False,
/// with nothing changed, for an id that is neither, an item that is not open, a payment that the
/// item does not take, a balance that does not cover it, or a membership while one runs.
bool sellBoostOrMembership(Exchange& exchange, Rewards& rewards, PlayerBoughtType payment,
                           std::uint16_t itemID);

/// The offers that are open now: those of the tables whose dates hold now and whose goods the
/// player can still use.
ArrayList<GameServerFirstChargeDetailInfo> openOffers(const Exchange& exchange);

/// The offer of a kind that is no particular goods (id 0), such as a mode's double gold, when it
/// is open now; null otherwise. The same for every player, so an exchange of no player may ask.
const GameFirstChargeLocalDetailInfo* openOffer(const Exchange& exchange,
                                                FirstChargeCommodityEnum type);
bool offerIsOpen(const Exchange& exchange, FirstChargeCommodityEnum type);

} // namespace grumbleton::server
