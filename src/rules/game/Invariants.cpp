/*
 * Recounts from scratch what a running game keeps up to date as it goes, and describes the first
 * disagreement found. `findViolation` is the way in: it checks the seats one by one, then the
 * tallies of living roles, then the discard pile, and last where each card lies. The helpers only
 * read the game, and each gives nothing when its part agrees.
 */
#include "rules/game/Invariants.h"

#include <fmt/core.h>

#include <algorithm>

#include "rules/cards/GameCard.h"
#include "rules/game/LocalGame.h"

namespace grumbleton {
namespace {

/// A scrambled address. Equal sums of these mean the same cards, in any order.
std::uint64_t checksumOf(const GameCard* card) {
    // Plain addresses would not do: cards at 100 and 300 add up to the same as a card at 200
    // counted twice. Scrambling first makes such a match very unlikely, though not impossible. The
    // products may wrap around, which is well defined for unsigned numbers.
    const std::uint64_t scrambled = reinterpret_cast<std::uintptr_t>(card) * 0x9e3779b97f4a7c15;
    return (scrambled ^ scrambled >> 29) * 0xbf58476d1ce4e5b9;
}

std::optional<std::string> findMisplacedCard(const LocalGame& game) {
    CardList placed;
    placed.reserve(game.piles().allCards().size());
    for (std::size_t pile = 0; pile < CardPiles::kPileCount; ++pile) {
        const CardList& cards = game.piles().pile(static_cast<CardPiles::Pile>(pile)).cards();
        placed.insert(placed.end(), cards.begin(), cards.end());
    }
    for (const GamePlayer* seat : game.getAllPlayers()) {
        std::ranges::copy(realCardsOf(seat->getAllCards()), std::back_inserter(placed));
    }
    // This runs at every event, so the search for the culprit waits until the sums disagree.
    std::uint64_t difference = 0;
    for (const GameCard* card : placed) {
        difference += checksumOf(card);
    }
    // Takes each real card away once, so a lost or doubled card leaves a remainder. A virtual card
    // belongs in no place and takes nothing away: if one lies in a pile, its own sum is left over.
    for (const auto& card : game.piles().allCards()) {
        difference -= card->isVirtualCard() ? 0 : checksumOf(card);
    }
    if (difference == 0) {
        return std::nullopt;
    }
    // Once sorted, equal pointers stand side by side, and the length of their run is the number of
    // places: 0 for a lost card, 2 for one that is both in a pile and with a seat.
    std::ranges::sort(placed);
    for (const auto& card : game.piles().allCards()) {
        const auto [first, last] = std::equal_range(placed.begin(), placed.end(), card);
        const auto places = static_cast<std::size_t>(last - first);
        if (places != (card->isVirtualCard() ? 0U : 1U)) {
            return fmt::format("{} {:#x} is in {} places", card->objectName(), card->getCardID(),
                               places);
        }
    }
    return std::nullopt;
}

/// The counts of the hand's kinds that the seat keeps, against the hand itself; and each card
/// held plays as its kind, which whoever counts the plays of a hand by kind reads.
std::optional<std::string> findMiscountedHand(const GamePlayer& seat) {
    std::array<int, 256> held{};
    for (const GameCard* card : seat.getAllHandCards()) {
        const CARDDETAILTYPE kind = card->getCardDetailType();
        // Kinds from ANYCARD up are not looked up, and are held to the default traits.
        const CardTraits& traits = kind < ANYCARD ? traitsOf(kind) : CardTraits{};
        if (card->getCardSubType() != traits.subType || card->getTargeting() != traits.targeting) {
            return fmt::format("seat {} holds {} {:#x}, which plays otherwise than its kind {}",
                               seat.getSeatNum(), card->objectName(), card->getCardID(), kind);
        }
        ++held[kind];
    }
    // Goes through all 256 kinds and not just those held, so that a count left behind for a kind
    // no longer in the hand is found too.
    for (std::size_t kind = 0; kind < held.size(); ++kind) {
        const int counted = seat.getHandCardsCountforType(static_cast<CARDDETAILTYPE>(kind));
        if (counted != held[kind]) {
            return fmt::format("seat {} holds {} cards of kind {}, but counts {}",
                               seat.getSeatNum(), held[kind], kind, counted);
        }
        // Only kinds 0 to 63 have a bit, and a shift by 64 or more would be undefined, so the
        // range is tested first.
        const bool noted = kind < 64 && (seat.getHandKindBits() >> kind & 1) != 0;
        if (noted != (counted > 0)) {
            return fmt::format("seat {} holds {} cards of kind {}, but its bit says otherwise",
                               seat.getSeatNum(), counted, kind);
        }
    }
    return std::nullopt;
}

/// The discard pile tells whether it holds a card from a count on the card; against the pile.
std::optional<std::string> findMiscountedDiscard(const LocalGame& game) {
    const Deck& discard = game.piles().pile(CardPiles::Pile::Discard);
    for (const GameCard* card : game.piles().allCards()) {
        // The slow search of the pile is the measure, and the quick `contains` is what is tested
        // against it.
        const bool held = listContains(discard.cards(), card);
        if (discard.contains(card) != held) {
            return fmt::format("{} {:#x} is {}in the discard pile, which counts otherwise",
                               card->objectName(), card->getCardID(), held ? "" : "not ");
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> findViolation(const LocalGame& game) {
    for (const GamePlayer* seat : game.getAllPlayers()) {
        // Life is bounded only from above here, rage on both sides.
        if (seat->getCurrentHP() > seat->getMaxHP() || seat->getCurrentRage() < 0 ||
            seat->getCurrentRage() > seat->getMaxRage()) {
            return fmt::format("seat {} has life {}/{} and rage {}/{}", seat->getSeatNum(),
                               seat->getCurrentHP(), seat->getMaxHP(), seat->getCurrentRage(),
                               seat->getMaxRage());
        }
        if (seat->isDead() && !seat->getSkillList().empty()) {
            return fmt::format("seat {} is dead and holds a skill", seat->getSeatNum());
        }
        if (std::optional<std::string> miscounted = findMiscountedHand(*seat)) {
            return miscounted;
        }
    }
    // The tally moves only through `countLiving`, so a change of role or a death that was not
    // passed on to it shows up here. Seats without a role are not compared.
    for (const GameRole role : {GameRoleLord, GameRoleGuard, GameRoleTraitor, GameRoleIntruder}) {
        const auto living = std::ranges::count_if(
            game.getAllPlayers(),
            [=](const GamePlayer* seat) { return seat->isAlive() && seat->getRole() == role; });
        if (living != game.aliveRolePlayerCount(role)) {
            return fmt::format("{} seats of role {} are alive, but the game counts {}", living,
                               static_cast<int>(role), game.aliveRolePlayerCount(role));
        }
    }
    if (std::optional<std::string> miscounted = findMiscountedDiscard(game)) {
        return miscounted;
    }
    return findMisplacedCard(game);
}

} // namespace grumbleton
