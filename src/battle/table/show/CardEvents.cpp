// Cards that are drawn, taken, picked, discarded and put on.

#include "base/Log.h"
#include "battle/panels/AllHeroLayer.h"
#include "battle/panels/HeroBuffNode.h"
#include "battle/panels/HeroLayer.h"
#include "battle/panels/choices/CardSelectInterface.h"
#include "battle/table/cards/CardZones.h"
#include "battle/table/input/CardChoices.h"
#include "battle/table/opening/TableOpening.h"
#include "battle/table/show/BattleSounds.h"
#include "battle/table/show/EventPresenter.h"
#include "battle/table/show/EventWords.h"
#include "battle/table/show/JudgeQueue.h"
#include "battle/table/show/TableEffects.h"
#include "foundation/Effects.h"
#include "widgets/CardSprite.h"

namespace grumbleton {
namespace {

// Shows cards moving between the table's centre, the seats and the local hand, with their sounds
// and recorded lines. A group of cards is first sorted into open ones, lying as equipment or
// delayed cards, and the rest, which count as hand cards. Open cards leave from where they lie,
// while hand cards take a different path when the local seat is involved. Sprites are gathered in
// lists along the way, so that the hand or the centre is laid out once for the whole group.
constexpr float kGivenCardSpacing = 30;
constexpr Color kPickedCardTint{128, 128, 128};

} // namespace

// The opening hand is settled before new cards join it, as it is before cards are taken out of it.
void EventPresenter::addSelfCards(const CardIds& ids, bool special) {
    opening().settleStartHand();
    const int seat = state().localSeat;
    zones().cardFromTableToHeroOrPoint(ids, seat, true, special);
    playSound(battle_sound::kDraw);
    texts().record("R4_HERO_DRAW_S", EventWords(texts(), seat).number(ids.count()));
}

void EventPresenter::addOthCards(int count, int seat) {
    if (reportedPanel(seat) == nullptr) {
        return;
    }
    // For the local seat only the line is recorded: no cards fly and no sound plays.
    if (!isLocalSeat(seat)) {
        zones().cardFromTableToHeroBack(count, seat);
        playSound(battle_sound::kDraw);
    }
    texts().record("R4_HERO_DRAW_S", EventWords(texts(), seat).number(count));
}

// The effect is shown on the seat that loses the cards, and only if the play in effect is one of
// the two listed kinds. The receiving seat is checked later, by cardFromHeroToHero.
void EventPresenter::playerPickOneCardOrMore(int fromSeat, int toSeat, const CardIds& ids) {
    HeroLayer* const from = reportedPanel(fromSeat);
    if (from == nullptr) {
        return;
    }
    choices().closeCardPopup();
    playSound(battle_sound::kDraw);
    effects().showCardInEffectOn(*from, {PICKPOCKET, CHEATCARD_PICKPOCKET});
    cardFromHeroToHero(ids, fromSeat, toSeat);
}

void EventPresenter::cardFromHeroToHero(const CardIds& ids, int fromSeat, int toSeat) {
    HeroLayer* const from = reportedPanel(fromSeat);
    HeroLayer* const to = reportedPanel(toSeat);
    if (from == nullptr || to == nullptr) {
        return;
    }
    // Gathers the sprites bound for the local hand from both passes below; they are not in the
    // hand until the end of this method.
    CardSprites landing;
    const CardIds handCards = passOpenCards(ids, *from, *to, landing);
    const bool gives = isLocalSeat(fromSeat) && !handCards.empty();
    if (!handCards.empty()) {
        // Single cards are shown only when the local seat gives or takes. Between two other seats
        // just their number is passed on.
        if (isLocalSeat(fromSeat) || isLocalSeat(toSeat)) {
            passHandCards(handCards, *from, *to, landing);
        } else {
            zones().cardFromHeroToHeroBack(handCards.count(), fromSeat, toSeat);
        }
        // Only hand cards are counted: of three cards with one piece of equipment among them, the
        // line says two.
        texts().record("R4_HERO_GET_CARD",
                       EventWords(texts(), toSeat).other(fromSeat).number(handCards.count()));
    }
    // The local hand is laid out once for all that it gives and takes: as quickly as a card
    // leaves it when it gives, else as cards join it.
    if (gives) {
        // The layout is needed even when nothing lands, since the cards given away have left gaps
        // in the hand.
        zones().joinHand(landing);
        zones().updateHandCard(0.1F);
    } else if (!landing.empty()) {
        zones().addHandCards(landing);
    }
}

// Moves the cards that lie open and returns the others, in their order, as hand cards.
// CardSubTypeBash is the answer for a card that is not equipped.
CardIds EventPresenter::passOpenCards(const CardIds& ids, HeroLayer& from, HeroLayer& to,
                                      CardSprites& landing) {
    CardIds rest;
    for (int index = 0; index < ids.count(); ++index) {
        const CardId id = ids[index];
        CardSprite* card = nullptr;
        if (const CardSubType slot = from.checkIsCardEquip(id); slot != CardSubTypeBash) {
            // The sprite is made before the equipment is removed, because it starts from the place
            // of that equipment.
            card = zones().creatCardOnHero(id, from.getEquipment(slot), index);
            from.removeEquipment(slot);
        } else if (HeroLayer* const holder =
                       liesInJudgeZone(from, id) ? &from : judgeHolderOf(id)) {
            // A roulette whose last passes the judgements have yet to show lies on another seat.
            card = zones().creatCardOnHero(id, holder->getHeroBuffNode(), index);
            judgements().judgeCardLeft(holder->getSeat(), id);
            holder->removeJudgeCard(id);
        } else {
            rest.add(id);
            continue;
        }
        if (card != nullptr && isLocalSeat(to.getSeat())) {
            landing.add(card);
        } else {
            zones().cardFlyHeroToHero(card, to.getSeat(), index, ids.count());
        }
    }
    // Only the receiver's number changes, as open cards were not part of the giver's hand. Of
    // three cards with one equipped, the receiver gains one here and two in passHandCards, where
    // the giver loses two.
    to.updateCardNumber(ids.count() - rest.count());
    return rest;
}

// Called only when one of the two seats is local. Cards for the local hand are left in landing for
// the caller to lay out; others slide to the receiver.
void EventPresenter::passHandCards(const CardIds& ids, HeroLayer& from, HeroLayer& to,
                                   CardSprites& landing) {
    const bool giving = isLocalSeat(from.getSeat());
    if (giving) {
        opening().settleStartHand();
    }
    for (int index = 0; index < ids.count(); ++index) {
        // When the local seat gives, its own sprites are taken out of the hand; otherwise new ones
        // are made at the giver's portrait.
        CardSprite* const card =
            giving ? zones().takeLocalCard(ids[index])
                   : zones().creatCardOnHero(ids[index], from.getHeroImageInstance(), index);
        // A card without a sprite is passed over, but the numbers below still count it.
        if (card == nullptr) {
            continue;
        }
        if (isLocalSeat(to.getSeat())) {
            landing.add(card);
            continue;
        }
        // The cards end side by side: the third, with index 2, stops 60 to the side of the first.
        const Point offset{kGivenCardSpacing * static_cast<float>(index), 0};
        // A card may still be moving within the hand, and that move would pull against the slide.
        card->stopAllActions();
        card->runAction(CardZones::cardSlide(zones().cardNumbPosition(to.getSeat()) + offset));
    }
    from.updateCardNumber(-ids.count());
    to.updateCardNumber(ids.count());
}

// Being shown among the delayed cards is not enough, as a seat may show a card that has already
// moved on. For the local seat the hand decides: a card found there or among the temporary ones
// counts as a hand card.
bool EventPresenter::liesInJudgeZone(const HeroLayer& panel, CardId id) const {
    if (panel.checkIsCardJudge(id) == ANYCARD) {
        return false;
    }
    if (isLocalSeat(panel.getSeat())) {
        return !toIdList(zones().hand()).contains(id) &&
               !toIdList(zones().temporary()).contains(id);
    }
    // A roulette may come back by its passes, which the judgements show in turn.
    return detailTypeById(id) == RUSSIANROULETTE || !judgements().awaitsResult(panel.getSeat(), id);
}

// Searches all seats, but only for a roulette; any other kind gives null, and so does a roulette
// that lies nowhere.
HeroLayer* EventPresenter::judgeHolderOf(CardId id) const {
    if (detailTypeById(id) != RUSSIANROULETTE) {
        return nullptr;
    }
    for (HeroLayer* const panel : seatLayer().getHeros()) {
        if (liesInJudgeZone(*panel, id)) {
            return panel;
        }
    }
    return nullptr;
}

void EventPresenter::cardFromHeroToTable(const CardIds& ids, int seat) {
    HeroLayer* const panel = reportedPanel(seat);
    if (panel == nullptr) {
        return;
    }
    // Collects what is neither equipped nor delayed; this is the default, so an id that the panel
    // does not know ends up here too.
    CardIds handCards;
    // Its equipment and delayed cards join the centre ahead of its hand cards, laid out once.
    CardSprites thrown;
    for (const CardId id : ids) {
        if (const CardSubType slot = panel->checkIsCardEquip(id); slot != CardSubTypeBash) {
            dropEquipment(*panel, slot, &thrown);
        } else if (liesInJudgeZone(*panel, id)) {
            judgements().judgeCardLeft(seat, id);
            judgements().dropJudge(*panel, id, &thrown);
        } else if (HeroLayer* const holder = judgeHolderOf(id)) {
            // A roulette whose last passes the judgements have yet to show lies on another seat.
            judgements().judgeCardLeft(holder->getSeat(), id);
            judgements().dropJudge(*holder, id, &thrown);
        } else {
            handCards.add(id);
        }
    }
    // With no hand cards, the open ones go to the centre directly. Otherwise they are handed to
    // the hand's own logic, so that both groups are laid out together.
    if (handCards.empty()) {
        zones().addInTableCardList(thrown);
    } else if (isLocalSeat(seat)) {
        opening().settleStartHand();
        zones().myCardOutLogic(handCards, thrown);
    } else {
        zones().othCardOutLogic(handCards, seat, thrown);
    }
}

void EventPresenter::PlayerDisCard(int seat, const CardIds& ids) {
    // The missing seat number is sorted out first, so reportedPanel is never asked about it.
    HeroLayer* const panel = seat == kNoSeatNumber ? nullptr : reportedPanel(seat);
    if (panel == nullptr) {
        return;
    }
    playSound(battle_sound::kDiscard);
    effects().showCardInEffectOn(*panel, {SPLASHASHTRAY, CHEATCARD_SPLASHASHTRAY});
    choices().closeCardPopup();
    cardFromHeroToTable(ids, seat);
    // Counts every discarded card, open ones included.
    texts().record("R9_HERO_DISCARD", EventWords(texts(), seat).number(ids.count()));
}

void EventPresenter::playerPickAGCard(int seat, CardId id) {
    if (reportedPanel(seat) == nullptr || !isKnownCard(id)) {
        logWarning("Skipping the pick of card {} by seat {}", id, seat);
        return;
    }
    // The card flies from the centre unless the popup is open and shows a free icon for it.
    Point origin = winCenter();
    if (CardSelectInterface* const popup = choices().cardPopup()) {
        for (CardSprite* icon : popup->getCardSelectIconList()) {
            // Icons that already bear a choice mark are passed over, so a second card with the
            // same id matches the next free icon.
            if (icon->getCardId() != id || icon->getChildByTag(card_tag::kChoiceMark) != nullptr) {
                continue;
            }
            origin = invertPosition(icon);
            icon->setIsCanTouch(false);
            icon->setColor(kPickedCardTint);
            popup->CardSelect(icon);
            // The mark tells whose pick it was: Yes for the local seat, No for the others.
            TableEffects::playAnimationForever(
                isLocalSeat(seat) ? AnimationType_Ostrel::Yes : AnimationType_Ostrel::No, icon);
            break;
        }
    }
    zones().cardFromPointToHero({id}, origin, seat);
    texts().record("R4_HERO_DRAW", EventWords(texts(), seat).card(id));
    playSound(battle_sound::kDraw);
}

void EventPresenter::playEquipment(HeroLayer& panel, CardId id) {
    const CardSubType slot = subTypeByCardId(id);
    if (slot == CardSubTypeBash) {
        logWarning("Card {} is no equipment", id);
        return;
    }
    // The old piece must go before the new one is set, since dropEquipment throws whatever the
    // slot holds at that moment. An empty slot is left as it is.
    dropEquipment(panel, slot);
    panel.setEquipment(slot, id);
    texts().record("R7_HERO_EQUIP", EventWords(texts(), panel.getSeat()).card(id));
}

// With a list, the thrown card is only added to it; with null it joins the centre at once.
void EventPresenter::dropEquipment(HeroLayer& panel, CardSubType slot, CardSprites* thrown) {
    if (const std::optional<CardId> id = panel.equippedCard(slot)) {
        texts().record("R7_HERO_LOST_EQUIP", EventWords(texts(), panel.getSeat()).card(*id));
        throwOnTable(*id, panel, thrown);
        panel.removeEquipment(slot);
    }
}

void EventPresenter::throwOnTable(CardId id, const HeroLayer& panel, CardSprites* thrown) {
    CardSprite* const card = zones().createCard(id, panel.getPosition(), 0.2F);
    if (card == nullptr) {
        return;
    }
    card->setTempState(HandCardOrOther::Table);
    // A caller that passes a list must hand it on to the zones, as cardFromHeroToTable does, or
    // the card never joins the centre.
    if (thrown != nullptr) {
        thrown->add(card);
    } else {
        zones().addInTableCardList(card);
    }
}

} // namespace grumbleton
