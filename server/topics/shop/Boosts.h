#pragma once

#include <cstdint>

#include "base/ArrayList.h"
#include "model/ShopRecords.h"

// The time-limited boosts and the membership, which run on the server's clock: the account keeps
// when each runs out, and the profile tells the time left.

namespace grumbleton::server {

struct Account;

/// Adds that many seconds to a boost of kind 3 or 4, from now when it has run out. False, and no
/// change, for any other kind or no time. Anything that grants a boost, a purchase or a mail,
/// calls this.
bool grantBoost(Account& account, GameBufferMarkEnumType kind, std::int64_t seconds,
                std::int64_t now);

/// Whether a boost of that kind runs at that moment: a battle's settlement pays it then.
bool boostRuns(const Account& account, GameBufferMarkEnumType kind, std::int64_t now);

/// The running boosts, by kind, with a started minute counted as whole, and never more than the
/// 65,534 hours that a profile can carry.
ArrayList<AccordingTimeCountGameBufferInfo> boostsLeft(const Account& account, std::int64_t now);

/// None while no membership runs.
GamePlayerMemberShipRole membershipOf(const Account& account, std::int64_t now);
/// A started minute counts as whole; 0 when none runs.
std::uint32_t membershipMinutesLeft(const Account& account, std::int64_t now);

/// False, and no change, while a membership runs, or for no kind or no time.
bool grantMembership(Account& account, GamePlayerMemberShipRole kind, std::int64_t seconds,
                     std::int64_t now);

} // namespace grumbleton::server
