#pragma once

#include <cstdint>
#include <map>

#include "model/ShopRecords.h"

namespace grumbleton::server {

class Document;

/// The shop's part of the account. The special cards and their uses are the account's own, since
/// every game spends them.
struct ShopAccount {
    /// When the free uses were last taken, in seconds since 1970; 0 for never.
    std::uint32_t freeUsesTakenAt = 0;
};

/// The boosts and the membership, kept as "boosts" (Boosts.h).
struct BoostAccount {
    /// When each time-limited boost runs out, in seconds since 1970. One that has run out may stay.
    std::map<GameBufferMarkEnumType, std::int64_t> ends;
    /// The membership bought last, and when it runs out; it has run out when that has passed.
    GamePlayerMemberShipRole membershipKind{};
    std::int64_t membershipEnds = 0;
};

void describe(Document& field, ShopAccount& shop);
void describe(Document& field, BoostAccount& boosts);

} // namespace grumbleton::server
