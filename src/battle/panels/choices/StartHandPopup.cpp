/*
 * Lays out the dealt cards in a parent outside the popup and lets taps switch them between kept
 * and given up. A first tap selects a card and clears its mark, and a second tap marks it. Handing
 * over empties the popup's own card list, so cleanup removes just the cards that nobody has taken.
 */
#include "battle/panels/choices/StartHandPopup.h"

#include "data/GameConfigDataManage.h"
#include "foundation/Effects.h"
#include "widgets/CardSprite.h"

namespace grumbleton {
namespace {

constexpr const char* kGiveUpHint = "UiString_h2SZnjTjAY";
constexpr const char* kKeepHint = "UiString_r5AAtrXpRs";
constexpr int kZInParent = 1000;
constexpr int kWaitAction = 1;

void ignoreTapsFor(CardSprite* card, float seconds) {
    card->setIsCanTouch(false);
    // The wait runs on the card under a tag, so that the handover can cancel it.
    card->runAfter(seconds, {card, [card] { card->setIsCanTouch(true); }}, kWaitAction);
}

} // namespace

CardSelectInterface* CardSelectInterface::createInit(const CardIds& ids, Node* cardParent) {
    return make<StartHandPopup>(ids, cardParent);
}

StartHandPopup::StartHandPopup(const CardIds& ids, Node* cardParent)
    : CardSelectInterface(168, kGiveUpHint) {
    for (const CardId id : ids) {
        CardSprite* card = createRowCard(id, cards_.count(), ids.count(), winHeight() / 2 + 170);
        cards_.add(cardParent->addChild(card, kZInParent, id));
        card->setOpacity(0);
        card->runAction(spawn(fadeIn(0.3F), moveBy(0.4F, {0, -100})));
        // Matches the 0.4 second slide, so a card cannot be tapped while it still moves.
        ignoreTapsFor(card, 0.4F);
    }
}

ArrayList<StartHandPopup::InitialCard> StartHandPopup::takeSelectedInitCards() {
    sparkle_.remove();
    ArrayList<InitialCard> taken;
    // Taking the list out leaves it empty, so a second call returns no cards.
    for (CardSprite* card : std::exchange(cards_, {})) {
        // A wait left running would make the card touchable again after the handover.
        card->stopActionByTag(kWaitAction);
        card->setIsCanTouch(false);
        card->setTag(kNoTag);
        taken.add({card, unmark(card)});
    }
    return taken;
}

void StartHandPopup::cleanup() {
    for (const InitialCard& card : takeSelectedInitCards()) {
        card.picture->removeFromParent();
    }
    CardSelectInterface::cleanup();
}

void StartHandPopup::onCardTapped(CardSprite* card) {
    playSound(sounds::kSelection);
    if (isSecondTap(cards_, card)) {
        sparkle_.remove();
        card->setSelectItemClickedTimes(0);
        ignoreTapsFor(card, 0.4F);
        mark(card, "NO", {0, card->getCardId()});
        showHint(kKeepHint);
        return;
    }
    showHint(kGiveUpHint);
    oneTap_(this);
    unmark(card);
    sparkle_.moveTo(card, kRedSparkle, card->getZOrder(), card->getScale() * 1.25F);
    describe(*card);
}

void StartHandPopup::showHint(std::string_view key) {
    hint_->setText(gameString(key));
    hint_->popIn();
}

} // namespace grumbleton
