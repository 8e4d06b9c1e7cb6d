#pragma once

#include "net/ProfileMessages.h"
#include "net/ShopMessages.h"
#include "server/Exchange.h"

// What the manual sells: heroes and skins through the buy-product exchange, the talents that a
// hero's levels unlock, and the choice of the skin in use. Every price, requirement and lordship
// gain is taken from the tables, with the client's own formulas.

namespace grumbleton::server {

class Rewards;
class Topics;

/// Hero and skin sales come through the shop's buy-product request; the talents and the skin in use
/// are requests of their own.
void addManualTopic(Topics& topics);

/// A hero or a skin for the payment that the request names, a hero's lordship added to `rewards`,
/// which the caller announces. False, with nothing changed, for an id that is neither, or for
/// anything that the player may not buy now; the caller refuses.
bool sellHeroOrSkin(Exchange& exchange, Rewards& rewards, PlayerBoughtType payment,
                    std::uint16_t itemID);

/// The next step of a talent. The reply carries the lordship reached.
void buyHeroTalent(Exchange& exchange,
                   const ClientSendBuySpecifiedHeroPropertyInfoRequest& request);

/// Puts an owned skin of an owned hero in use.
void chooseHeroSkin(Exchange& exchange, const SetHeroSkinRequest& request);

} // namespace grumbleton::server
