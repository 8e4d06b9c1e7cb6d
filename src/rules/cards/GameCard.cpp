/*
 * Carries the steps that cards share, from the announcement of a play to its effect on each
 * target, and works out how much the computer wants to keep a card. `onUse` settles the targets
 * and fires the events, while `use` throws the card away and passes each target to the resolver
 * through `affectTargets`. The weight joins the constant terms of the card's traits with a
 * KeepOutlook of the holder. The helpers at the end turn virtual cards into the real ones behind
 * them and look cards up by id.
 */
#include "rules/cards/GameCard.h"

#include "rules/ai/TrustAI.h"
#include "rules/game/LocalGame.h"

namespace grumbleton {
namespace {

using namespace std::string_view_literals;

// These bonuses add up. A black or red weapon of kind TRASH can earn this one three times, for its
// suit, as equipment and as TRASH, which makes 45.
constexpr int kSkillSynergyWeight = 15;
constexpr int kMightyBlowWeight = 5;

/// Each name spelled out, so that its quick test is worked out as the program is built.
template <typename... Names>
[[gnu::always_inline]] inline bool hasAnySkill(const GamePlayer& seat, Names... names) {
    return (seat.hasSkill(names) || ...);
}

// Only the holder's skills decide. A suit outside the four, such as CardSuitNone, feeds nothing.
bool feedsSkillBySuit(CARDSUIT suit, const GamePlayer& holder) {
    switch (suit) {
    case CardSuitHeart:
        return hasAnySkill(holder, "AwakenSkill"sv, "ShortTemperSkill"sv);
    case CardSuitDiamond:
        return hasAnySkill(holder, "AwakenSkill"sv, "TacticianSkill"sv, "ShortTemperSkill"sv);
    case CardSuitDark:
        return holder.hasSkill("QueenOfTheSwarmSkill");
    case CardSuitClub:
        return hasAnySkill(holder, "QueenOfTheSwarmSkill"sv, "SeaforiumChargeSkill"sv);
    default:
        return false;
    }
}

/// What the card is worth beyond itself, as fuel for the holder's skills.
int skillBonus(const GameCard& card, const GamePlayer& holder) {
    int bonus = feedsSkillBySuit(card.getCardSuit(), holder) ? kSkillSynergyWeight : 0;
    if (card.getCardType() == CardTypeEquipment &&
        hasAnySkill(holder, "WeaponThrowSkill"sv, "SalvageSkill"sv, "EquipmentPocketSkill"sv)) {
        bonus += kSkillSynergyWeight;
    }
    if (isKind(&card, TRASH) &&
        hasAnySkill(holder, "GorehowlSkill"sv, "ArcheologySkill"sv, "ShortTemperSkill"sv)) {
        bonus += kSkillSynergyWeight;
    }
    if (isBash(&card) && holder.hasSkill("MightyBlowSkill")) {
        bonus += kMightyBlowWeight;
    }
    return bonus;
}

} // namespace

// The fields copied here are fixed for the card's life. `traits_` is a reference, so the row must
// not be a temporary.
GameCard::GameCard(const CardTraits& traits, CARDSUIT suit, CARDNUM number)
    : traits_(traits),
      type_(traits.type()),
      suit_(suit),
      number_(number),
      kind_(traits.kind),
      subType_(traits.subType),
      targeting_(traits.targeting) {}

// Stimpacks and equipment have no case and are charged as ChangeByEnhancedOther.
ChangesType GameCard::getEnhancementCause() const {
    switch (getCardSubType()) {
    case CardSubTypeBash:
        return ChangeByEnhancedBash;
    case CardSubTypeDodge:
    case CardSubTypeBeer:
        return ChangeByEnhancedBasic;
    case CardSubTypeSingleTarget:
        // Relies on the order of the kinds: the single-target kinds from CHEATCARD_ENRAGE on are
        // charged apart from their plain twins. A plain kind added after it would fall into the
        // wrong group.
        return getCardDetailType() < CHEATCARD_ENRAGE ? ChangeByEnhancedSingleTarget
                                                      : ChangeByEnhancedOther;
    case CardSubTypeGlobalEffect:
    case CardSubTypeAreaAttack:
        return ChangeByEnhancedArea;
    case CardSubTypeDelayed:
        return ChangeByEnhancedDelayed;
    default:
        return ChangeByEnhancedOther;
    }
}

// Reads the holder once for a whole batch of cards. It is a snapshot that also keeps a reference,
// so build a new one after the seat changes and don't let it outlive the seat. A Bash counts as
// spent after the first one, unless the holder wears TRASH.
GameCard::KeepOutlook::KeepOutlook(const GamePlayer& holder)
    : holder(holder),
      bashSpent(holder.getBashCount() > 0 && !holder.wears(TRASH)),
      canPickpocket(holder.isCanPlayedPickpocket()),
      wounded(holder.isWounded()),
      armed(holder.getWeapon() != nullptr),
      armoured(holder.getArmor() != nullptr),
      laxative(holder.containsSameBuff(LAXATIVE)) {}

// A plain sum, with no lower limit. For a BASH whose holder is wounded, has spent the Bash,
// already has one in hand and owns no matching skill or Laxative, it is 50 - 5 + 10 - 10 = 45.
int GameCard::getAIGetAndDiscardWeight(const KeepOutlook& outlook) const {
    const KeepWeights& terms = traits_.weights;
    const GamePlayer& holder = outlook.holder;
    int weight = terms.base + skillBonus(*this, holder);
    const auto addIf = [&weight](bool condition, int term) { weight += condition ? term : 0; };
    addIf(outlook.bashSpent, terms.cannotCastBash);
    weight += outlook.canPickpocket ? terms.canCastPickpocket : terms.cannotCastPickpocket;
    weight += outlook.wounded ? terms.emptyHp : terms.fullHp;
    addIf(outlook.armed, terms.haveWeapon);
    addIf(outlook.armoured, terms.haveArmor);
    addIf(outlook.laxative, terms.byLaxative);
    addIf(holder.getHandCardsCountforType(getCardDetailType()) > 0, terms.haveThisCardType);
    return weight;
}

// Listeners of the three events get the same `use`, so what one changes in it the next one sees.
void GameCard::onUse(LocalGame& game, CardUseStruct& use) {
    // A card that names nobody is aimed at its user. This comes before the broadcast and the
    // events, which then find at least one target.
    if (use.to.empty()) {
        use.to.push_back(use.from);
    }
    if (!isVirtualCard() && use.broadcast) {
        // The broadcaster takes a span, which needs an address, and `this` has none of its own;
        // hence the local pointer.
        GameCard* played = this;
        game.broadcaster().broadcastPlayerPlayedCard(*use.from, {&played, 1}, use.to,
                                                     getIsStrength());
    }
    // A delayed card skips CardUsing but still fires the two events below.
    if (type_ != CardTypeDelayed) {
        game.trigger(TriggerEvent::CardUsing, use.from, &use);
    }
    game.trigger(TriggerEvent::CardUsed, use.from, &use);
    game.trigger(TriggerEvent::CardUseFinished, use.from, &use);
}

void GameCard::use(LocalGame& game, GamePlayer& user, const SeatList& targets) {
    // Only a skill's virtual card may stand for no discard: a real card asks nothing.
    if (!isVirtualCard() || isReallyEntityCard()) {
        game.piles().throwCard(this, user);
    }
    affectTargets(game, user, targets);
}

void GameCard::affectTargets(LocalGame& game, GamePlayer& user, const SeatList& targets) {
    for (GamePlayer* target : targets) {
        // The computer's score comes before the effect, so it judges the play by the table as it
        // was before this target was touched.
        game.getTrustAi().aiCalculateScoreOnCard({this, &user, target});
        game.resolver().cardEffect(*this, &user, *target);
    }
}

// The source is tested for null before it is asked whether it lives. The damage is dealt in either
// case, with or without a source.
void GameCard::hurt(LocalGame& game, GamePlayer* from, GamePlayer& to, int amount) {
    game.resolver().damage({.from = from != nullptr && from->isAlive() ? from : nullptr,
                            .to = &to,
                            .card = this,
                            .amount = amount,
                            .givesRage = true});
}

RealCards realCardsOf(GameCard* card) {
    // The span points at the parameter `card`, which is gone on return, so the result must be a
    // copy and never a view.
    return card->isVirtualCard() ? RealCards(card->getSubCards())
                                 : RealCards(std::span<GameCard* const>(&card, 1));
}

CardList realCardsOf(const CardList& cards) {
    CardList real;
    // Only a first guess: a virtual card may add several cards or none. Sub-cards are added as
    // they are, one level deep.
    real.reserve(cards.size());
    for (GameCard* card : cards) {
        if (card->isVirtualCard()) {
            std::ranges::copy(card->getSubCards(), std::back_inserter(real));
        } else {
            real.push_back(card);
        }
    }
    return real;
}

// Keeps order and duplicates. A virtual card gives its own id here, so pass real cards where those
// ids are wanted.
IdList idsOf(std::span<GameCard* const> cards) {
    IdList ids;
    ids.reserve(cards.size());
    for (const GameCard* card : cards) {
        ids.push_back(card->getCardID());
    }
    return ids;
}

GameCard* findCard(const CardList& cards, CardId id) {
    const auto found =
        std::ranges::find_if(cards, [id](const GameCard* card) { return card->getCardID() == id; });
    return found != cards.end() ? *found : nullptr;
}

} // namespace grumbleton
