/*
 * Turns a kind or an id into a card object of the right class. The public functions all end in
 * `make`, most of them by way of `build`, which refuses kinds outside the deck and picks the maker
 * from a table worked out at compile time. A null arena means the heap, which is what the versions
 * returning a unique_ptr ask for, since their owner will delete the card. Cards made in an arena
 * come back as plain pointers.
 */
#include "rules/cards/GameCardCreater.h"

#include <array>

#include "rules/cards/AbilityCards.h"
#include "rules/cards/AreaCards.h"
#include "rules/cards/BasicCards.h"
#include "rules/cards/EquipCard.h"
#include "rules/cards/SpecialCard.h"

namespace grumbleton {
namespace {

/// Makes the card in `arena`, or on the heap when it is null.
using CardMaker = GameCard* (*)(std::pmr::memory_resource*, const CardTraits&, CARDSUIT, CARDNUM);

// One instance per card class gives all of them the same signature, so that they fit into one
// table of function pointers.
template <typename CardClass>
GameCard* make(std::pmr::memory_resource* arena, const CardTraits& traits, CARDSUIT suit,
               CARDNUM number) {
    if (arena == nullptr) {
        return new CardClass(traits, suit, number);
    }
    // Takes the size and alignment of the real class, not of GameCard, because a derived card may
    // be larger.
    return new (arena->allocate(sizeof(CardClass), alignof(CardClass)))
        CardClass(traits, suit, number);
}

/// Every kind but equipment.
constexpr std::pair<CARDDETAILTYPE, CardMaker> kMakers[]{
    {BASH, make<BashCard>},
    {RAGEBASH, make<BashCard>},
    {DODGE, make<DodgeCard>},
    {SENIORDODGE, make<SeniorDodgeCard>},
    {BEER, make<BeerCard>},
    {STIMPACK, make<StimpackCard>},
    {SPLASHASHTRAY, make<SplashAshtrayCard>},
    {CHEATCARD_SPLASHASHTRAY, make<SplashAshtrayCard>},
    {PICKPOCKET, make<PickpocketCard>},
    {CHEATCARD_PICKPOCKET, make<PickpocketCard>},
    {ARMWRESTLING, make<ArmWrestlingCard>},
    {RUMMAGING, make<RummagingCard>},
    {RELEASETHEHOUNDS, make<ReleaseTheHoundsCard>},
    {BUYONEGETONE, make<BuyOneGetOneCard>},
    {CHEATCARD_BUYONEGETONE, make<BuyOneGetOneCard>},
    {RAMPAGE, make<RampageCard>},
    {BEERFOREVERYONE, make<BeerForEveryOneCard>},
    {BLUFF, make<GameCard>},
    {ROB, make<RobCard>},
    {ENRAGE, make<EnrageCard>},
    {CHEATCARD_ENRAGE, make<EnrageCard>},
    {SOOTHE, make<SootheCard>},
    {CHEATCARD_SOOTHE, make<SootheCard>},
    {LAXATIVE, make<LaxativeCard>},
    {RUSSIANROULETTE, make<RussianRouletteCard>},
    {LUCKYLOTTERY, make<LuckyLotteryCard>},
};

/// The maker of each kind, by kind; equipment for the kinds that `kMakers` leaves out.
constexpr auto kMakerOfKind = [] {
    std::array<CardMaker, ANYCARD> makers{};
    // The fill must precede the loop, which overwrites the kinds listed above. A new kind that is
    // not equipment needs an entry there, or it is made as an EquipCard.
    makers.fill(make<EquipCard>);
    for (const auto& [kind, maker] : kMakers) {
        makers[kind] = maker;
    }
    return makers;
}();

// Static, so it outlives each placeholder. Its kind stays ANYCARD and its subtype
// CardSubTypeSkillMade, the defaults.
constexpr CardTraits kPlaceholderTraits{.name = "GameCard"};

GameCard* build(std::pmr::memory_resource* arena, CARDDETAILTYPE kind, CARDSUIT suit,
                CARDNUM number) {
    // Guards both lookups below: the maker table has ANYCARD places, and `traitsOf` throws beyond
    // them.
    if (kind >= ANYCARD) {
        return nullptr;
    }
    return kMakerOfKind[kind](arena, traitsOf(kind), suit, number);
}

} // namespace

std::unique_ptr<GameCard> GameCardCreater::create(CARDDETAILTYPE kind, CARDSUIT suit,
                                                  CARDNUM number) {
    return std::unique_ptr<GameCard>(build(nullptr, kind, suit, number));
}

GameCard* GameCardCreater::create(CARDDETAILTYPE kind, CARDSUIT suit, CARDNUM number,
                                  std::pmr::memory_resource* arena) {
    return build(arena, kind, suit, number);
}

GameCard* GameCardCreater::createFromID(CardId id, std::pmr::memory_resource* arena) {
    // The id alone encodes kind, suit and number, so no deck is needed to rebuild a card.
    const Card decoded(id);
    GameCard* card =
        build(arena, decoded.getCardDetailType(), decoded.getCardSuit(), decoded.getCardNum());
    if (card != nullptr) {
        // Without this the card would keep the default id of a skill-made card and count as
        // virtual.
        card->setCardID(id);
    }
    return card;
}

std::unique_ptr<GameCard> GameCardCreater::createFromID(CardId id) {
    return std::unique_ptr<GameCard>(createFromID(id, nullptr));
}

std::unique_ptr<GameCard> GameCardCreater::createPlaceholder() {
    return std::unique_ptr<GameCard>(createPlaceholder(nullptr));
}

GameCard* GameCardCreater::createPlaceholder(std::pmr::memory_resource* arena) {
    // Calls `make` directly, since `build` would return null for ANYCARD.
    GameCard* card = make<GameCard>(arena, kPlaceholderTraits, CardSuitNone, CardNumNone);
    card->setCardID(kPlaceholderCardId);
    return card;
}

} // namespace grumbleton
