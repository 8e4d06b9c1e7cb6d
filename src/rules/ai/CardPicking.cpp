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
        addIf(owner_.getSameBuffCard(LAXATIVE), [&] { return isFriend(chooser_, owner_); });
        if (question_.reason == "PoolCue") {
            addIf(owner_.getWeapon(), [&] { return owner_.wears(TRASH); });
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

    /// Asks whether the card is wanted only while more are picked and there is a card: the tests
    /// change nothing, and some cost more than the rest of the pick.
    template <typename Wanted>
    void addIf(GameCard* card, const Wanted& wanted) {
        if (!isDone() && card != nullptr && wanted() && isOffered(card) &&
            !listContains(picked_, card)) {
            picked_.push_back(card);
        }
    }

    void addSelectCard(GameCard* card) {
        addIf(card, [] { return true; });
    }

    void pickKnownHandCards() {
        for (GameCard* card : owner_.getAllHandCards()) {
            addIf(card, [&] {
                return owner_.getHandCardsCount() == 1 ||
                       (question_.handRevealed && isKind(card, BEER));
            });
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
        addIf(owner_.getWeapon(), [&] {
            return threatensTheLord() || owner_.wears(TRASH) || chooser_.getCurrentHP() < 3;
        });
        addIf(owner_.getArmor(),
              [&] { return owner_.wears(HARDENEDSHIELD) && !owner_.isWounded(); });
        addIf(owner_.getWeapon(), [&] { return threatensAWeakFriend(); });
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
        addIf(owner_.getArmor(), [&] {
            const bool nothingElse =
                owner_.getEquipCount() == 1 && (owner_.getHandCardsCount() == 0 || !question_.hand);
            return owner_.wears(EXPIREDCLOAKINGDEVICE) ||
                   (owner_.wears(HARDENEDSHIELD) && nothingElse);
        });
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
            addIf(card, [&] {
                return !isKind(card, LAXATIVE) || !listContains(owner_.getBuffList(), card);
            });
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
