#include "rules/cards/GameCardCreater.h"

#include "rules/cards/AbilityCards.h"
#include "rules/cards/AreaCards.h"
#include "rules/cards/BasicCards.h"
#include "rules/cards/EquipCard.h"
#include "rules/cards/SpecialCard.h"

namespace grumbleton {
namespace {

using CardMaker = std::unique_ptr<GameCard> (*)(const CardTraits&, CARDSUIT, CARDNUM);

template <typename CardClass>
std::unique_ptr<GameCard> make(const CardTraits& traits, CARDSUIT suit, CARDNUM number) {
    return std::make_unique<CardClass>(traits, suit, number);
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

constexpr CardTraits kPlaceholderTraits{.name = "GameCard"};

} // namespace

std::unique_ptr<GameCard> GameCardCreater::create(CARDDETAILTYPE kind, CARDSUIT suit,
                                                  CARDNUM number) {
    if (kind >= ANYCARD) {
        return nullptr;
    }
    for (const auto& [madeKind, maker] : kMakers) {
        if (madeKind == kind) {
            return maker(traitsOf(kind), suit, number);
        }
    }
    return make<EquipCard>(traitsOf(kind), suit, number);
}

std::unique_ptr<GameCard> GameCardCreater::createFromID(CardId id) {
    const Card decoded(id);
    std::unique_ptr<GameCard> card =
        create(decoded.getCardDetailType(), decoded.getCardSuit(), decoded.getCardNum());
    if (card) {
        card->setCardID(id);
    }
    return card;
}

std::unique_ptr<GameCard> GameCardCreater::createPlaceholder() {
    std::unique_ptr<GameCard> card = make<GameCard>(kPlaceholderTraits, CardSuitNone, CardNumNone);
    card->setCardID(kPlaceholderCardId);
    return card;
}

} // namespace grumbleton
