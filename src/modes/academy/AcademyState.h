#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/ArrayList.h"
#include "data/ModePrices.h"
#include "model/AcademyRecords.h"

namespace grumbleton {

class HeroCardInfo;
class HeroLevelTable;
struct ClientGotServerAcademyInfoResponse;

/// What the academy shows: its slots and speed-up items as the last reply left them, kept up to
/// date by the replies and pushes that follow. The server runs the practice clock; this only
/// counts the seconds down for display, and never ends a practice by itself.
class AcademyState {
public:
    using Slot = GameAcademySingleHeroSlotInfo;

    /// Takes the lists of a reply. A slot without an id, or one whose id came before, is logged
    /// and left out.
    void replace(const ClientGotServerAcademyInfoResponse& reply);

    const std::vector<Slot>& slots() const { return slots_; }
    const ArrayList<AccelerationPropsBaseInfo>& speedUpItems() const { return items_; }
    /// Null for an id that no slot holds.
    const Slot* slot(std::uint8_t slotID) const;
    /// The slot in which the hero practises or waits to be collected; null when none.
    const Slot* slotOfHero(std::uint16_t heroID) const;

    // What each action costs, as the client tests it before the request.

    /// Entry L of the upgrade list for a slot of level L; no price for a slot that cannot rise.
    static SingleRewardInfo upgradePrice(const Slot& slot);
    /// The diamonds of a slot that is sold, as the balance must cover them: the whole diamonds.
    static SingleRewardInfo unlockPrice(std::uint8_t slotID);
    static SingleRewardInfo practicePrice(std::uint8_t hours, GameRewardType currency);
    static SingleRewardInfo finishPrice(const Slot& slot);
    /// Nothing for the normal experience; else the extra entry's price in `currency`.
    static SingleRewardInfo collectPrice(const Slot& slot, GameRewardType currency);

    // The successful replies and the pushes. Each returns false for a slot id that no slot holds,
    // which it logs and skips.

    bool upgraded(std::uint8_t slotID);
    /// Bought slots open further upgraded; one that the server opens starts at level 1.
    bool opened(std::uint8_t slotID, bool wasBought);
    bool started(std::uint8_t slotID, std::uint16_t heroID, std::uint8_t hours,
                 GameRewardType currency);
    bool finished(std::uint8_t slotID);
    /// The push for a hero: false when no slot practises it.
    bool finishedHero(std::uint16_t heroID);
    bool collected(std::uint8_t slotID);
    /// One item fewer, and the slot's practice shorter by its minutes.
    bool usedSpeedUpItem(std::uint8_t slotID, std::uint16_t minutes);

    /// Counts the practices down; they stop at a second short of the end until the server says.
    void countDown(std::int64_t seconds);

private:
    Slot* find(std::uint8_t slotID);

    std::vector<Slot> slots_;
    ArrayList<AccelerationPropsBaseInfo> items_;
};

/// The heroes that the academy lists to choose from: first the player's, then those for sale,
/// in the order of the hero table. Heroes that are never sold, and unowned heroes that are
/// withheld, are left out.
std::vector<HeroCardInfo*> academyHeroRows(const ArrayList<HeroCardInfo*>& heroes);

/// The first level above `level`, up to the top level, that brings the hero anything; none when
/// no level does.
std::optional<std::uint8_t> nextLevelWithUnlocks(const HeroLevelTable& levels, std::uint16_t heroID,
                                                 std::uint8_t level);

} // namespace grumbleton
