/*
 * Deals the opening hands, with or without an exchange of cards. Without one, the cards go
 * straight from the table to the seats. With one, a popup shows the first cards, `sendBANCards`
 * reports those given up, and the hand that comes back for the local seat is matched against the
 * popup's pictures. The pictures then wait in `keptStartHand_` until `settleStartHand` replaces
 * them with real hand cards. A separate animation lays out beers from the hand as healing.
 */
#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "battle/panels/HeroLayer.h"
#include "battle/panels/choices/ChoiceParts.h"
#include "battle/panels/choices/StartHandPopup.h"
#include "battle/table/cards/CardZones.h"
#include "battle/table/input/AnswerButtons.h"
#include "battle/table/input/HandInput.h"
#include "battle/table/input/HandMarker.h"
#include "battle/table/input/Playability.h"
#include "battle/table/opening/TableOpening.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "foundation/Build.h"
#include "widgets/CardSprite.h"

namespace grumbleton {
namespace {

constexpr int kExchangePopupZ = 500;
constexpr const char* kOfferConfirmTimer = "offerStartHandConfirm";
constexpr const char* kKeptHandTimer = "keptStartHandIntoHand";

void showHealing(Node* card) {
    constexpr int kZ = 9999;
    const Point position = Point{17, 29} + card->getContentCenter() * card->getScale();
    burstParticles(card, "particle_devilstower_lifeup_01.plist", position, kZ, 2.5F);
    burstParticles(card, "particle_devilstower_lifeup_02.plist", position, kZ, 1.3F);
}

} // namespace

void TableOpening::addStartCardToPlayer(const CardIds& ids, const HandSizes& sizes) {
    for (const auto& size : sizes) {
        // The local seat's own entry is skipped, because its cards are dealt from the ids below.
        if (!isLocalSeat(size.seat) && reportedPanel(size.seat) != nullptr) {
            zones().cardFromTableToHeroBack(size.cardCount, size.seat);
        }
    }
    zones().cardFromTableToHeroOrPoint(knownCards(ids), state().localSeat, true, false);
    playSound("SFX_GamePlay_Draw.mp3");
}

void TableOpening::receveInitCardToPlayer(const CardIds& ids) {
    displayInitCardSelectInterface(knownCards(ids));
    // Has to follow the popup, whose opening removes the progress bars, or the other seats' bars
    // would be lost.
    showProcessBarExceptMe();
    layer().scheduleOnce(kOfferConfirmTimer, {&buttons(), &AnswerButtons::setConfirmBtnEnableFunc},
                         0.5F);
}

void TableOpening::displayInitCardSelectInterface(const CardIds& ids) {
    playSound("SFX_GamePlay_GreaterSpell.mp3");
    CardSelectInterface* popup = CardSelectInterface::createInit(ids, &layer());
    popup->createProgressBar(choiceSeconds(), languageText().getSelectInitialCard());
    addChoiceTitle(popup, languageText().getSelectInitialCardName(),
                   {.y = 612, .bandMargin = 350, .scale = 1.25F});
    openChoice(popup, kExchangePopupZ);
    removeProgressBars();
    marker().grayOfAll();
}

void TableOpening::sendBANCards() {
    const auto* popup = dynamic_cast<StartHandPopup*>(state().choicePopup.get());
    if (popup == nullptr) {
        return;
    }
    CardIds givenUp;
    for (const auto& pick : popup->getSelectedCards()) {
        givenUp.add(pick.cardID);
    }
    // An empty list is sent too, when no card was picked.
    host().funcPlayerSelectedInitCard(givenUp);
}

void TableOpening::addStartCardToPlayer(int seat, const CardIds& ids) {
    HeroLayer* panel = reportedPanel(seat);
    if (panel == nullptr) {
        return;
    }
    if (!isLocalSeat(seat)) {
        panel->removeProgressBar();
        zones().cardFromTableToHeroBack(ids.count(), seat);
        return;
    }

    // The hand can arrive within the half second before the confirm button is enabled; the timer
    // would then enable it after the exchange is over.
    layer().unschedule(kOfferConfirmTimer);
    buttons().setConfirmBtnEnable(false);
    const CardIds hand = knownCards(ids);
    auto* popup = dynamic_cast<StartHandPopup*>(state().choicePopup.get());
    // finishExchange pairs pictures with ids, so the counts must agree; otherwise the hand is
    // dealt as if there were no popup.
    if (popup != nullptr && popup->getCardSelectIconList().count() == hand.count()) {
        finishExchange(*popup, hand);
    } else {
        zones().cardFromTableToHeroOrPoint(hand, seat, true, false);
    }
    closeChoice();
}

void TableOpening::finishExchange(StartHandPopup& popup, const CardIds& ids) {
    ArrayList<StartHandPopup::InitialCard> initial = popup.takeSelectedInitCards();
    CardSprites cards;
    // Collected before the sort below, so the hand keeps the order in which the popup gave the
    // cards.
    for (const auto& card : initial) {
        cards.add(card.picture);
    }

    // Each card that stays uses up one id, the unmarked ones first, so that of two twins the
    // marked one turns.
    std::ranges::stable_sort(initial, {}, &StartHandPopup::InitialCard::givenUp);
    CardIds newIds = ids;
    CardSprites replaced;
    for (const auto& card : initial) {
        // With 11, 12 and 13 shown, 12 marked, and 11, 13 and 40 received, 11 and 13 use up their
        // ids, 12 finds none and its picture turns into 40. As the counts are equal, one id is
        // left for each replaced picture.
        if (!newIds.remove(card.picture->getCardId())) {
            replaced.add(card.picture);
        }
    }
    for (int index = 0; index < replaced.count(); ++index) {
        replaced[index]->changeCard(0.6F, newIds[index]);
    }

    zones().setDeckNum(-ids.count(), false);
    keptStartHand_ = cards;
    // Leaves time for the 0.6 second change before the pictures are swapped for hand cards.
    layer().scheduleOnce(kKeptHandTimer, {this, &TableOpening::settleStartHand},
                         replaced.empty() ? 0.5F : 2);
}

void TableOpening::settleStartHand() {
    if (keptStartHand_.empty()) {
        return;
    }
    // Stops the timer from firing later when the hand is settled early. The list is emptied before
    // it is used, so a repeated call returns above.
    layer().unschedule(kKeptHandTimer);
    const CardSprites cards = std::exchange(keptStartHand_, {});
    addCardToHand(cards);
}

void TableOpening::addCardToHand(const CardSprites& pictures) {
    CardSprites cards;
    for (CardSprite* picture : pictures) {
        // The popup's cards take touches ahead of everything else, so the hand gets its own.
        CardSprite* card =
            zones().createCard(picture->getCardId(), picture->getPosition(), picture->getScale());
        picture->removeFromParent();
        card->setIsCanPlay(false);
        card->setCantPlayTipId(static_cast<int>(CantPlayTip::NotYourTurn));
        cards.add(card);
    }
    zones().addHandCards(cards);
    localPanel().updateCardNumber(cards.count());
    // The new cards ignore touches until setCardTouchEnableFunc runs a second later.
    for (CardSprite* card : cards) {
        card->setIsCanTouch(false);
    }
    layer().runAfter(1, {&handInput(), &HandInput::setCardTouchEnableFunc});
}

void TableOpening::VarezoGameGameOverPlayerRecoveryHp(const CardIds& ids) {
    constexpr float kStep = 100;
    // Centres the row: with three ids the cards stand at 100 left of the middle, in the middle and
    // 100 right of it.
    Point place = winCenter() - Point{(ids.count() - 1) * 0.5 * kStep, 0};
    int beersLeft = ids.count();
    for (CardSprite* card : zones().hand()) {
        // Just the number of ids matters: that many beers move, in hand order. Other cards do not
        // use up the count, since the decrement is reached only for a beer.
        if (detailTypeById(card->getCardId()) == BEER && beersLeft-- > 0) {
            card->runAction(
                sequence(moveTo(0.2F, place), delay(0.5F), call(showHealing), fadeOut(0.5F)));
            place.x += kStep;
        }
    }
}

} // namespace grumbleton
