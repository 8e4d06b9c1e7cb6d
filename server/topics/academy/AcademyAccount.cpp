/*
 * Maps the academy's part of an account to named document fields, and turns a stored slot into the
 * record that the client is shown. A slot keeps the moment of its end, so the seconds left are
 * worked out anew from the caller's `now` at each call.
 */
#include "server/topics/academy/AcademyAccount.h"

#include <algorithm>
#include <limits>

#include "server/store/Document.h"

namespace grumbleton::server {

void describe(Document& field, AcademySlot& slot) {
    field("level", slot.level);
    field("heroID", slot.heroID);
    field("hours", slot.hours);
    field("currency", slot.currency);
    field("endsAt", slot.endsAt);
    field("isAnnounced", slot.isAnnounced);
}

void describe(Document& field, AcademyAccount& academy) {
    field("slots", academy.slots);
    field("speedUpItems", academy.speedUpItems);
}

GameAcademySingleHeroSlotInfo slotInfo(std::uint8_t slotID, const AcademySlot& slot,
                                       std::int64_t now) {
    // An empty slot has 0 seconds left whatever its `endsAt`. Otherwise, an end at 1000 seen at
    // 1600 gives -600, which the clamp makes 0 before the unsigned cast could wrap it.
    const std::int64_t left =
        slot.heroID == 0 ? 0
                         : std::clamp<std::int64_t>(slot.endsAt - now, 0,
                                                    std::numeric_limits<std::uint32_t>::max());
    return {.slotID = slotID,
            .slotLevel = slot.level,
            .heroID = slot.heroID,
            .practiceHours = slot.hours,
            .currencyPaid = slot.currency,
            .secondsLeft = static_cast<std::uint32_t>(left)};
}

} // namespace grumbleton::server
