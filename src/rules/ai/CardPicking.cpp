// Which of another seat's cards the computer takes or discards.

#include "rules/ai/CardAnswers.h"
#include "rules/ai/SeatQueries.h"
#include "rules/cards/EquipCard.h"
#include "rules/game/LocalGame.h"

namespace grumbleton::ai {
namespace {

/// Collects cards rule by rule, and ignores every rule once it has enough.
class CardPicker {
public:
    CardPicker(GamePlayer& chooser, const ChoiceQuestion& question)
        : chooser_(chooser), owner_(*question.owner), question_(question) {
        // No more can be picked than are offered.
        if (question.count > 0) {
            picked_.reserve(
                static_cast<std::size_t>(std::min(question.count, question.offeredCount())));
        }
    }

    /// Asked once: the picks are handed over.
    CardList pick() {
        addIf(isFriend(chooser_, owner_), owner_.getSameBuffCard(LAXATIVE));
        if (question_.reason == "PoolCue") {
            addIf(owner_.wears(TRASH), owner_.getWeapon());
            addSelectCard(owner_.getArmor());
            addSelectCard(owner_.getWeapon());
            return isDone() ? std::move(picked_) : CardList{};
        }
        pickKnownHandCards();
        pickUrgentEquipment();
        pickLastDefences();
        addSelectCard(owner_.getSameBuffCard(LUCKYLOTTERY));
        pickArmour();
        pickRandomHandCard();
        addSelectCard(owner_.getWeapon());
        pickAnything();
        return std::move(picked_);
    }

private:
    bool isDone() const { return countOf(picked_) >= question_.count; }

    /// Whether the card lies in a zone on offer: nothing picks from the owner's zones meanwhile,
    /// so they need not be listed.
    bool isOffered(const GameCard* card) const {
        return card != nullptr &&
               ((question_.hand && listContains(owner_.getAllHandCards(), card)) ||
                (question_.equip && owner_.isWearing(card)) ||
                (question_.judge && listContains(owner_.getBuffList(), card)));
    }

    void addSelectCard(GameCard* card) {
        if (!isDone() && isOffered(card) && !listContains(picked_, card)) {
            picked_.push_back(card);
        }
    }

    void addIf(bool wanted, GameCard* card) {
        if (wanted) {
            addSelectCard(card);
        }
    }

    void pickKnownHandCards() {
        for (GameCard* card : owner_.getAllHandCards()) {
            addIf(owner_.getHandCardsCount() == 1 || (question_.handRevealed && isKind(card, BEER)),
                  card);
        }
    }

    bool threatensTheLord() const {
        const GamePlayer* lord = owner_.getLocalGame().getBoss();
        const bool protector =
            chooser_.getRole() == GameRoleGuard ||
            (chooser_.getRole() == GameRoleTraitor && owner_.getRole() == GameRoleIntruder);
        return protector && lord != nullptr && owner_.inMyAttackRange(*lord) &&
               owner_.getCurrentHP() > 1;
    }

    bool threatensAWeakFriend() const {
        const auto inRange = [this](GamePlayer* ally) { return owner_.inMyAttackRange(*ally); };
        return owner_.distanceTo(chooser_) > 1 &&
               std::ranges::any_of(getAiOneLifeAlly(chooser_, false), inRange);
    }

    void pickUrgentEquipment() {
        addIf(threatensTheLord() || owner_.wears(TRASH) || chooser_.getCurrentHP() < 3,
              owner_.getWeapon());
        addIf(owner_.wears(HARDENEDSHIELD) && !owner_.isWounded(), owner_.getArmor());
        addIf(threatensAWeakFriend(), owner_.getWeapon());
    }

    void pickLastDefences() {
        const int hand = owner_.getHandCardsCount();
        if (!question_.hand || hand == 0 || owner_.getCurrentHP() + hand > 3) {
            return;
        }
        if (owner_.wears(EXPIREDCLOAKINGDEVICE)) {
            addSelectCard(owner_.getArmor());
        } else {
            pickRandomHandCard();
        }
    }

    /// A wounded owner heals on losing a shield, so that goes only for want of anything else.
    void pickArmour() {
        const bool nothingElse =
            owner_.getEquipCount() == 1 && (owner_.getHandCardsCount() == 0 || !question_.hand);
        addIf(owner_.wears(EXPIREDCLOAKINGDEVICE) || (owner_.wears(HARDENEDSHIELD) && nothingElse),
              owner_.getArmor());
    }

    void pickRandomHandCard() {
        if (!isDone() && question_.hand && owner_.getHandCardsCount() > 0) {
            addSelectCard(owner_.getLocalGame().random().pick(owner_.getAllHandCards()));
        }
    }

    void pickAnything() {
        if (isDone()) {
            return;
        }
        CardList cards = owner_.getAllCards();
        owner_.getLocalGame().random().shuffle(cards);
        for (GameCard* card : cards) {
            addIf(!isKind(card, LAXATIVE) || !listContains(owner_.getBuffList(), card), card);
        }
    }

    GamePlayer& chooser_;
    GamePlayer& owner_;
    const ChoiceQuestion& question_;
    CardList picked_;
};

} // namespace

CardList askForCardChosen(GamePlayer& chooser, const ChoiceQuestion& question) {
    return CardPicker(chooser, question).pick();
}

} // namespace grumbleton::ai
