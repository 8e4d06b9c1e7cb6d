/*
 * Turns the cast of a skill into a made card, with one constant table that holds what differs
 * between the skills. `createViewAsSkill` looks up the row for an id, and the skill keeps a
 * reference to that row and reads its answers from it. `getViewAsCard` repeats neither the
 * condition nor the count, so `isMeetTheConditions` and `accepts` have to be asked before it. The
 * cards that come out live in the game's card room. Apart from the table, the last part lets a
 * seat take a special card into its hand, once its id has passed a check.
 */
#include "rules/skills/ViewAsSkill.h"

#include <limits>

#include "rules/cards/GameCardCreater.h"
#include "rules/cards/SkillCards.h"
#include "rules/game/LocalGame.h"

namespace grumbleton {

/// The card that a skill makes: a kind of the deck, or a class of its own.
struct SkillProduct {
    // A deck kind fills in only the kind, and a class of its own only the name and the hint. The
    // rest stays at the defaults of `CardTraits`.
    CardTraits traits;
    /// Makes the card in the room given.
    GameCard* (*make)(const CardTraits&, GameArena&) = nullptr;
    // Read for deck kinds only: `make` is not given a suit, and `ownCard` builds its cards with
    // CardSuitNone.
    CARDSUIT suit = CardSuitNone;
};

// One row of the table. A skill refers to its row for as long as it lives, so rows need static
// storage.
struct ViewAsDefinition {
    SkillId id;
    std::string_view name;
    // A plain function pointer, which keeps the row a constant expression and lets `accepts`
    // compare it with `holdsEquipment`.
    bool (*condition)(const GamePlayer&);
    // Both bounds are inclusive, so 0 and 0 describe a skill that costs no cards.
    int fewestCards;
    int mostCards;
    Targeting targeting;
    SkillProduct product;
};

namespace {

using enum Targeting;

// As an upper bound this refuses nothing, since no int is greater.
constexpr int kAnyNumber = std::numeric_limits<int>::max();

constexpr IdentityHint kAttack{AttackType::Hostile, 5};
constexpr IdentityHint kFavour{AttackType::Friendly, 5};
constexpr IdentityHint kSmallFavour{AttackType::Friendly, 3};

// Leaves `make` null, by which `makeProduct` tells a deck kind from a class of its own.
constexpr SkillProduct deckCard(CARDDETAILTYPE kind, CARDSUIT suit = CardSuitNone) {
    return {.traits = {.kind = kind}, .suit = suit};
}

// The lambda captures nothing, so it converts to the function pointer that a row holds. Each card
// class gets a maker of its own.
template <typename CardClass>
constexpr SkillProduct ownCard(std::string_view name, IdentityHint hint = {}) {
    return {{.name = name, .hint = hint},
            [](const CardTraits& traits, GameArena& room) -> GameCard* {
                // Built in memory that belongs to the room, with the size and alignment of this
                // very class, so the card must not be deleted on its own.
                return ::new (room.take(sizeof(CardClass), alignof(CardClass)))
                    CardClass(traits, CardSuitNone, CardNumAce);
            }};
}

// Leaves the cost to `accepts` alone: Earthshaker passes here with an empty hand, though it takes
// two cards.
bool always(const GamePlayer&) {
    return true;
}

// The count is a template argument so that `holds<2>` is itself a function of the signature that a
// row wants.
template <int Count>
bool holds(const GamePlayer& seat) {
    return seat.getHandCardsCount() >= Count;
}

template <CARDSUIT Suit>
bool holdsSuit(const GamePlayer& seat) {
    return seat.countHandCardsIf([](const GameCard& card) { return card.getCardSuit() == Suit; }) >
           0;
}

bool holdsTwoBlack(const GamePlayer& seat) {
    return seat.countHandCardsIf(
               [](const GameCard& card) { return card.getCardColour() == CardColourBlack; }) >= 2;
}

bool holdsRed(const GamePlayer& seat) {
    return seat.countHandCardsIf(
               [](const GameCard& card) { return card.getCardColour() == CardColourRed; }) > 0;
}

// Two clubs and a heart pass; one card of each of the four suits does not, for the suits are
// counted apart.
bool holdsTwoOfASuit(const GamePlayer& seat) {
    return std::ranges::any_of(
        std::array{CardSuitClub, CardSuitDark, CardSuitDiamond, CardSuitHeart}, [&](CARDSUIT suit) {
            return seat.countHandCardsIf(
                       [suit](const GameCard& card) { return card.getCardSuit() == suit; }) >= 2;
        });
}

// The two kinds are added up, so a single card of either is enough.
bool holdsDrink(const GamePlayer& seat) {
    return seat.getHandCardsCountforType(BEER) + seat.getHandCardsCountforType(STIMPACK) > 0;
}

bool holdsEquipment(const GamePlayer& seat) {
    return seat.holdsEquipmentInHand();
}

bool isStanding(const GamePlayer& seat) {
    return seat.getCurrentHP() >= 0;
}

bool hasRage(const GamePlayer& seat) {
    return seat.getCurrentRage() > 0;
}

// clang-format off
constexpr ViewAsDefinition kViewAsSkills[]{
    {SkillReaper, "ReaperSkill", always, 1, 1, AllOthers, deckCard(RELEASETHEHOUNDS, CardSuitNoSuit)},
    {SkillArcheology, "ArcheologySkill", isStanding, 0, 0, None,
     ownCard<RageGiftCard>("ArcheologyCard")},
    {SkillLordofTerror, "LordofTerrorSkill", always, 1, 1, AnySeat,
     ownCard<RageGiftCard>("LordofTerrorCard", kFavour)},
    {SkillInspire, "InspireSkill", holds<2>, 2, 2, AnySeat,
     ownCard<InspireCard>("InspireCard", kFavour)},
    {SkillReckless, "RecklessSkill", holds<2>, 2, 2, OtherSeat, deckCard(RAGEBASH, CardSuitHeart)},
    {SkillGorehowl, "GorehowlSkill", isStanding, 0, 0, None, ownCard<GorehowlCard>("GorehowlCard")},
    {SkillQueenOfTheSwarm, "QueenOfTheSwarmSkill", holdsTwoBlack, 2, 2, AllOthers,
     deckCard(RELEASETHEHOUNDS)},
    {SkillQueenOfTheSwarmOnce, "QueenOfTheSwarmSkill", holdsTwoBlack, 2, 2, AllOthers,
     deckCard(RELEASETHEHOUNDS)},
    {SkillTactician, "TacticianSkill", holdsSuit<CardSuitDiamond>, 1, kAnyNumber, OtherSeat,
     ownCard<TacticianCard>("TacticianCard", kAttack)},
    {SkillAwaken, "AwakenSkill", holdsRed, 1, 1, None, deckCard(BEER)},
    {SkillGreedIsGood, "GreedIsGoodSkill", holds<1>, 1, 1, SeatWhenEnhanced, deckCard(RUMMAGING)},
    {SkillTheElder, "TheElderSkill", holds<1>, 1, kAnyNumber, OtherSeat,
     ownCard<TheElderCard>("TheElderCard", kSmallFavour)},
    {SkillSeaforiumCharge, "SeaforiumChargeSkill", holdsSuit<CardSuitClub>, 1, 1, OtherSeat,
     deckCard(SPLASHASHTRAY)},
    {SkillRampager, "RampagerSkill", holdsTwoOfASuit, 2, 2, AllOthers, deckCard(RAMPAGE)},
    {SkillAlcoholism, "AlcoholismSkill", holdsDrink, 1, 1, OtherSeat, deckCard(LAXATIVE)},
    {SkillShortTemper, "ShortTemperSkill", holds<1>, 1, 1, OtherSeat, deckCard(BASH)},
    {SkillWeaponThrow, "WeaponThrowSkill", holdsEquipment, 1, 1, OtherSeat,
     ownCard<WeaponThrowCard>("WeaponThrowCard", kAttack)},
    {SkillEquipmentPocket, "EquipmentPocketSkill", holdsEquipment, 1, 1, OtherSeat,
     ownCard<EquipmentPocketCard>("EquipmentPocketCard", kFavour)},
    {SkillTimeWarp, "TimeWarpSkill", holds<2>, 2, kAnyNumber, None,
     ownCard<TimeWarpCard>("TimeWarpCard")},
    {SkillCarrotAndStick, "CarrotAndStickSkill", always, 1, 1, None, deckCard(STIMPACK)},
    {SkillGasAttack, "GasAttackSkill", hasRage, 0, 0, OtherSeat,
     ownCard<GasAttackCard>("GasAttackCard", kAttack)},
    {SkillEarthshaker, "EarthshakerSkill", always, 2, 2, AllOthers, deckCard(RAMPAGE)},
};
// clang-format on

constexpr std::array kSpecialKinds{BASH,
                                   DODGE,
                                   BEER,
                                   STIMPACK,
                                   ROB,
                                   CHEATCARD_ENRAGE,
                                   CHEATCARD_SPLASHASHTRAY,
                                   CHEATCARD_BUYONEGETONE,
                                   CHEATCARD_PICKPOCKET,
                                   CHEATCARD_SOOTHE};

/// Made in the game's room for cards, where it lasts as long as the game.
GameCard* makeProduct(const ViewAsDefinition& skill, const CardList& cards, GameArena& room) {
    const SkillProduct& product = skill.product;
    if (product.make != nullptr) {
        return product.make(product.traits, room);
    }
    // The Bash copies the suit and number of the card spent: a seven of hearts gives a Bash of
    // hearts with a seven. The test for an empty list guards `front()`; without a card the row's
    // own values apply below.
    if (skill.id == SkillShortTemper && !cards.empty()) {
        return GameCardCreater::create(BASH, cards.front()->getCardSuit(),
                                       cards.front()->getCardNum(), &room);
    }
    // Other deck kinds ignore the cards spent. They take the suit from the row and the number of
    // an ace, so Reckless yields a Rage Bash of hearts whatever was paid.
    return GameCardCreater::create(product.traits.kind, product.suit, CardNumAce, &room);
}

} // namespace

GameSkill* createViewAsSkill(SkillId id, const SkillMaker& maker) {
    // Each id to its row, found once for the program.
    static const std::array<const ViewAsDefinition*, kSkillCount> rows = [] {
        // The empty braces set each entry to null, which then stands for an id without a row.
        std::array<const ViewAsDefinition*, kSkillCount> found{};
        for (const ViewAsDefinition& row : kViewAsSkills) {
            // The bound keeps the write inside the array. Should two rows share an id, the first
            // one in the table wins.
            if (row.id < kSkillCount && found[row.id] == nullptr) {
                found[row.id] = &row;
            }
        }
        return found;
    }();
    // The range is tested before the index is used, so an id past the end gives null like one
    // without a row.
    const ViewAsDefinition* row = id < kSkillCount ? rows[id] : nullptr;
    return row != nullptr ? maker.make<ViewAsSkill>(*row) : nullptr;
}

ViewAsSkill::ViewAsSkill(const ViewAsDefinition& definition)
    : GameSkill(definition.name), definition_(definition) {}

bool ViewAsSkill::isMeetTheConditions(const GamePlayer& seat) const {
    return definition_.condition(seat);
}

// Time Warp, with 2 as its fewest, refuses one card and takes two or more. Apart from the
// equipment skills, the number alone decides.
bool ViewAsSkill::accepts(const CardList& cards) const {
    if (countOf(cards) < definition_.fewestCards || countOf(cards) > definition_.mostCards) {
        return false;
    }
    // The condition doubles as a mark: a row that uses `holdsEquipment` also needs its card to be
    // equipment. `front()` relies on such rows asking for at least one card, as Weapon Throw and
    // Equipment Pocket do.
    return definition_.condition != holdsEquipment ||
           cards.front()->getCardType() == CardTypeEquipment;
}

Targeting ViewAsSkill::getTargeting() const {
    return definition_.targeting;
}

CARDDETAILTYPE ViewAsSkill::getProducedKind() const {
    return definition_.product.traits.kind;
}

GameCard* ViewAsSkill::getViewAsCard(const CardList& cards, GamePlayer& seat) const {
    LocalGame& game = seat.getLocalGame();
    GameCard* card =
        game.piles().keepMade(makeProduct(definition_, cards, game.piles().cardRoom()));
    // The ability and the sub-cards are set before the damage further down, which carries this
    // card along.
    card->setAbilityID(getSkillID());
    card->setSubCards(cards);
    // Gorehowl is counted when its card takes effect; the Reaper, never.
    if (getSkillID() != SkillGorehowl && getSkillID() != SkillReaper) {
        game.getGameStatData().AddPlayerHeroAbilityCount(seat);
    }
    // Archeology's price is one point of damage from the seat to itself. It is dealt here, so
    // making the card already changes the game and must not be done as a mere trial.
    if (getSkillID() == SkillArcheology) {
        game.resolver().damage({.from = &seat, .to = &seat, .card = card, .amount = 1});
    }
    return card;
}

bool PlayerCardHeapSkill::isSpecialCardID(CardId id) {
    const Card card(id);
    const CARDDETAILTYPE kind = card.getCardDetailType();
    // Special cards are told apart from the deck's by numbers that no deck card has.
    const bool deckNumber = card.getCardNum() >= CardNumAce && card.getCardNum() <= CardNumKing;
    // The basic type read from the id must also match the traits of its kind, so a listed kind
    // paired with another type is refused.
    return id != 0 && !deckNumber && listContains(kSpecialKinds, kind) &&
           card.getCardBasicType() == traitsOf(kind).type();
}

// The id is checked before anything is created, so a refusal leaves the hand and the piles as they
// were.
bool PlayerCardHeapSkill::takeSpecialCard(CardId id, GamePlayer& seat) const {
    if (!isSpecialCardID(id)) {
        return false;
    }
    GameCard* card = seat.getLocalGame().piles().createCard(id);
    // Marked before it joins the hand, so that it is never in the hand without the mark.
    card->setPlayerCardHeap(true);
    seat.addOneHandCard(card);
    return true;
}

} // namespace grumbleton
