#pragma once

#include <cstdint>
#include <map>

#include "model/AcademyRecords.h"
#include "model/Currency.h"

namespace grumbleton::server {

class Document;

/// One practice slot. A practice keeps the moment that it ends, so that it goes on while the
/// player is away and across restarts of the server.
struct AcademySlot {
    std::uint8_t level = 0; ///< 0 while locked.
    std::uint16_t heroID = 0;
    std::uint8_t hours = 0;
    GameRewardType currency{};
    std::int64_t endsAt = 0; ///< Seconds since 1970.
    /// The player has heard that it ended: by the push, or by paying to end it.
    bool isAnnounced = false;

    bool operator==(const AcademySlot&) const = default;
};

void describe(Document& field, AcademySlot& slot);

/// The academy's part of the account.
struct AcademyAccount {
    std::map<std::uint8_t, AcademySlot> slots; ///< By slot id; one that is missing is locked.
    /// Speed-up items by their minutes. Every player starts with the one that the guide uses.
    std::map<std::uint16_t, std::uint32_t> speedUpItems{{60, 1}};
};

void describe(Document& field, AcademyAccount& academy);

/// The slot as the client sees it at `now`.
GameAcademySingleHeroSlotInfo slotInfo(std::uint8_t slotID, const AcademySlot& slot,
                                       std::int64_t now);

} // namespace grumbleton::server
