#pragma once

#include <span>

#include "base/Property.h"
#include "rules/cards/CardTraits.h"
#include "rules/game/SmallList.h"

namespace grumbleton {

/// A card in play. The base announces a use, discards the card and applies it to each target in
/// turn; each kind overrides the steps in which it differs.
class GameCard : public GameObject {
public:
    /// `traits` must outlive the card. It is virtual until it is given an id.
    GameCard(const CardTraits& traits, CARDSUIT suit, CARDNUM number);

    std::string_view objectName() const override { return traits_.name; }
    /// ANYCARD for a card that is no kind of the deck.
    CARDDETAILTYPE getCardDetailType() const { return kind_; }
    CARDTYPE getCardType() const { return type_; }
    CardSubType getCardSubType() const { return subType_; }
    CARDSUIT getCardSuit() const { return suit_; }
    CARDNUM getCardNum() const { return number_; }
    bool isRed() const { return suit_ == CardSuitHeart || suit_ == CardSuitDiamond; }
    bool isBlack() const { return suit_ == CardSuitDark || suit_ == CardSuitClub; }
    CARDCOLOUR getCardColour() const {
        if (isRed()) {
            return CardColourRed;
        }
        return isBlack() ? CardColourBlack : CardColourNone;
    }

    PROPERTY(CardId, CardID, kSkillMadeCardId)
    /// The user paid rage to play it in its enhanced form.
    PROPERTY(bool, IsStrength)
    /// The skill that made a virtual card.
    PROPERTY(SkillId, AbilityID)
    /// The real cards that a virtual card stands for.
    PROPERTY(CardList, SubCards)

    /// Made by a skill for one play. It lies in no pile.
    bool isVirtualCard() const { return isVirtualId(getCardID()); }
    static bool isVirtualId(CardId id) { return (id & kVirtualBit) != 0; }
    bool isPlaceholder() const { return getCardID() == kPlaceholderCardId; }
    /// A special card that a player brought into the game.
    bool isPlayerCardHeap() const { return special_; }
    void setPlayerCardHeap(bool special) { special_ = special; }

    Targeting getTargeting() const { return targeting_; }
    /// Whether the card is played without naming a target.
    bool targetFixed() const {
        return type_ != CardTypeSkillMade && targeting_ != Targeting::OtherSeat &&
               targeting_ != Targeting::AnySeat;
    }
    BluffCause getBluffCause() const { return traits_.bluffCause; }
    bool isCancelable() const { return traits_.bluffCause != BluffCauseNone; }
    /// The group under which the rage for its enhanced form is charged.
    ChangesType getEnhancementCause() const;

    AttackType getCardAiAttackType() const { return traits_.hint.attackType; }
    int getCardAiScore() const { return traits_.hint.score; }
    /// What the weight of a card reads of its holder, the same for every card weighed at once.
    struct KeepOutlook {
        explicit KeepOutlook(const GamePlayer& holder);

        const GamePlayer& holder;
        bool bashSpent;
        bool canPickpocket;
        bool wounded;
        bool armed;
        bool armoured;
        bool laxative;
    };
    /// The higher, the more the computer wants `holder` to keep or take the card.
    int getAIGetAndDiscardWeight(const GamePlayer& holder) const {
        return getAIGetAndDiscardWeight(KeepOutlook(holder));
    }
    int getAIGetAndDiscardWeight(const KeepOutlook& outlook) const;

    /// Settles the targets, shows the play and fires the use events.
    virtual void onUse(LocalGame& game, CardUseStruct& use);
    /// Puts the card away and applies it to each target.
    virtual void use(LocalGame& game, GamePlayer& user, const SeatList& targets);
    /// The effect on one target.
    virtual void onEffect(LocalGame& /*game*/, const CardEffectStruct& /*effect*/) {}
    /// Whether using it discards the cards it stands for. Asked of virtual cards only: a real card
    /// is always discarded.
    virtual bool isReallyEntityCard() const { return true; }
    /// Forgets what a game did with the card, for the next game that deals it: as it was made,
    /// with its id. Not virtual, so that a whole deck is reset in one plain walk.
    void resetForNextGame() {
        IsStrength_ = false;
        AbilityID_ = {};
        SubCards_.clear();
        special_ = false;
        timesCounted_ = 0;
        lentSkill_ = nullptr;
    }

protected:
    const CardTraits& traits() const { return traits_; }
    /// Applies the card to each target, as plays that tell the computer about the user's side.
    void affectTargets(LocalGame& game, GamePlayer& user, const SeatList& targets);
    /// A damage by this card that enrages its target. A dead `from` is no source.
    void hurt(LocalGame& game, GamePlayer* from, GamePlayer& to, int amount);

    /// The skill that a worn piece of equipment lends, made by the game that first puts it on.
    GameSkill* lentSkill_ = nullptr;

private:
    friend class Deck;
    static constexpr CardId kVirtualBit = 0x8000;

    const CardTraits& traits_;
    CARDTYPE type_;
    CARDSUIT suit_;
    CARDNUM number_;
    bool special_ = false;
    /// How often the pile that counts its cards, the discard pile, holds this card.
    std::uint8_t timesCounted_ = 0;
    // Copied from the traits, which nearly every step of play reads: a read of the card itself,
    // not of a table that it points to.
    CARDDETAILTYPE kind_;
    CardSubType subType_;
    Targeting targeting_;
};

// These three are false for a null card.
inline bool isKind(const GameCard* card, CARDDETAILTYPE kind) {
    return card != nullptr && card->getCardDetailType() == kind;
}
/// A Bash or a Rage Bash.
inline bool isBash(const GameCard* card) {
    return card != nullptr && card->getCardSubType() == CardSubTypeBash;
}
inline bool isMadeBySkill(const GameCard* card, SkillId skill) {
    return card != nullptr && card->isVirtualCard() && card->getAbilityID() == skill;
}

/// The list with each virtual card replaced by the real cards behind it.
CardList realCardsOf(const CardList& cards);
/// The same, added to `into`: room on the stack for the few that a move or discard takes.
template <std::size_t kInline>
void addRealCardsOf(std::span<GameCard* const> cards, SmallList<GameCard*, kInline>& into) {
    for (GameCard* card : cards) {
        if (card->isVirtualCard()) {
            for (GameCard* real : card->getSubCards()) {
                into.push_back(real);
            }
        } else {
            into.push_back(card);
        }
    }
}
/// The real cards behind one card: the card itself, or a virtual card's sub-cards. A copy, kept in
/// itself while short, so that they may leave the card meanwhile.
using RealCards = SmallList<GameCard*, 4>;
RealCards realCardsOf(GameCard* card);
/// The first of those, without a copy; null for a virtual card that stands for no real card.
inline const GameCard* firstRealCardOf(const GameCard& card) {
    if (!card.isVirtualCard()) {
        return &card;
    }
    const CardList& real = card.getSubCards();
    return real.empty() ? nullptr : real.front();
}
IdList idsOf(std::span<GameCard* const> cards);
/// The first card with that id, or null.
GameCard* findCard(const CardList& cards, CardId id);

} // namespace grumbleton
