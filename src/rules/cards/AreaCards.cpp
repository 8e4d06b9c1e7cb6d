/*
 * Carries out the cards that go round the table. Each onUse works out the targets, writes them
 * over use.to and hands on to GameCard::onUse; `use` then walks the list, and onEffect settles one
 * seat at a time. The order of the list matters, since the enhanced forms find the chosen seat at
 * its front. Answers given to an attack are spent through spendAnswer, which the duel card shares.
 */
#include "rules/cards/AreaCards.h"

#include "rules/cards/BasicCards.h"
#include "rules/game/LocalGame.h"

namespace grumbleton {
namespace {

using Pile = CardPiles::Pile;

/// The seat the player chose for an enhanced card, else the user.
GamePlayer& favouredSeat(const CardUseStruct& use) {
    // The choice is read from use.to, so this has to be called before onUse overwrites that list.
    return use.card->getIsStrength() && !use.to.empty() ? *use.to.front() : *use.from;
}

} // namespace

void spendAnswer(LocalGame& game, GameCard& answer, GamePlayer& seat, GamePlayer& opponent) {
    // A placeholder stands for an answer without a card, so there is nothing to show or discard.
    if (answer.isPlaceholder()) {
        return;
    }
    // A virtual card is not announced as played, but it still goes through throwCard below.
    if (!answer.isVirtualCard()) {
        GameCard* played = &answer;
        GamePlayer* target = &opponent;
        game.broadcaster().broadcastPlayerPlayedCard(seat, {&played, 1}, {&target, 1},
                                                     answer.getIsStrength());
    }
    game.piles().throwCard(&answer, seat);
}

void RummagingCard::onUse(LocalGame& game, CardUseStruct& use) {
    // Into the room that the targets have.
    const TableSeats seats = game.getAlivePlayersFrom(favouredSeat(use));
    use.to.assign(seats.begin(), seats.end());
    // Five living seats get five cards, or seven when enhanced.
    const int wanted = countOf(use.to) + (getIsStrength() ? 2 : 0);
    const Deck& revealed = game.piles().pile(Pile::Revealed);
    // The body is empty because drawCard itself puts the card on the revealed pile. A null card
    // means that no more can be drawn, and the seats make do with fewer.
    while (revealed.count() < wanted && game.piles().drawCard(Pile::Revealed) != nullptr) {
    }
    if (!revealed.isEmpty()) {
        game.broadcaster().broadcastChoseCardsForAG(revealed.cards());
    }
    GameCard::onUse(game, use);
}

void RummagingCard::use(LocalGame& game, GamePlayer& user, const SeatList& targets) {
    GameCard::use(game, user, targets);
    Deck& revealed = game.piles().pile(Pile::Revealed);
    // A copy, because both branches below take cards out of the pile while the loop runs. Its room
    // is the largest layout, one card a seat and two more.
    const SmallList<GameCard*, kMaxSeats + 2> left(revealed.cards());
    for (GameCard* card : left) {
        if (getIsStrength()) {
            // The list starts from the chosen seat, so the front target is the one that keeps the
            // rest.
            game.broadcaster().broadcastPlayerSelectOneCardForAG(*targets.front(), *card);
            game.piles().takeAG(*targets.front(), card);
        } else {
            revealed.remove(card);
            game.piles().addCardToDiscardHeap(card);
        }
    }
    game.broadcaster().broadcastPhaseEndOnPlayingCard(PhaseEndAreaEffect);
}

void RummagingCard::onEffect(LocalGame& game, const CardEffectStruct& effect) {
    // Nothing takes from the shared pick while the seat chooses.
    const CardList& shown = game.piles().pile(Pile::Revealed).cards();
    // A seat that picks nothing leaves its card in the pile, where `use` deals with it at the end.
    if (GameCard* card = game.asker().askForAG(*effect.to, shown, !getIsStrength())) {
        game.piles().takeAG(*effect.to, card);
    }
}

void BeerForEveryOneCard::onUse(LocalGame& game, CardUseStruct& use) {
    GamePlayer& favoured = favouredSeat(use);
    use.to.clear();
    if (getIsStrength()) {
        // The chosen seat goes in first, as `use` takes it from the front. It is added even when
        // unhurt, so an enhanced card always has a target.
        use.to.push_back(&favoured);
    }
    for (GamePlayer* seat : game.getAlivePlayersFrom(*use.from)) {
        // Seats that would gain nothing are left out: those with full rage when enhanced, those
        // without a wound when plain.
        if (getIsStrength() ? seat != &favoured && !seat->isRageFull() : seat->isWounded()) {
            use.to.push_back(seat);
        }
    }
    GameCard::onUse(game, use);
}

void BeerForEveryOneCard::use(LocalGame& game, GamePlayer& user, const SeatList& targets) {
    game.piles().throwCard(this, user);
    // Enhanced, the chosen seat stands as the source of the effect. That is how onEffect knows it:
    // only there are `from` and `to` the same seat.
    affectTargets(game, getIsStrength() ? *targets.front() : user, targets);
    game.broadcaster().broadcastPhaseEndOnPlayingCard(PhaseEndBeerForEveryone);
}

void BeerForEveryOneCard::onEffect(LocalGame& game, const CardEffectStruct& effect) {
    // Others get 2 rage. What is left is the chosen seat, healed by 2, or any target of the plain
    // card, healed by 1.
    if (getIsStrength() && effect.to != effect.from) {
        game.resolver().recoverRage(*effect.to, {.amount = 2, .who = effect.to, .card = this});
    } else {
        game.resolver().recoverHP(
            *effect.to, {.amount = getIsStrength() ? 2 : 1, .who = effect.from, .card = this});
    }
}

void AOECard::onUse(LocalGame& game, CardUseStruct& use) {
    game.piles().throwCard(this, *use.from);
    // Every other living seat, from the one after the user: the user leads the round it lives in.
    const TableSeats seats = game.getAlivePlayersFrom(*use.from);
    const auto* first = seats.begin();
    // The user is skipped only when it really leads the list; otherwise the first seat is a target
    // like the rest.
    if (first != seats.end() && *first == use.from) {
        ++first;
    }
    use.to.assign(first, seats.end());
    GameCard::onUse(game, use);
}

void AOECard::use(LocalGame& game, GamePlayer& user, const SeatList& targets) {
    stopped_ = false;
    for (GamePlayer* target : targets) {
        // Asked before each target, since the effect on the one before may have called stopEarly.
        if (!stopped_) {
            game.resolver().cardEffect(*this, &user, *target);
        }
    }
    game.broadcaster().broadcastPhaseEndOnPlayingCard(PhaseEndAreaEffect);
}

void ReleaseTheHoundsCard::onEffect(LocalGame& game, const CardEffectStruct& effect) {
    const CardList answer = game.asker().askForCard(BASH, *effect.from, *effect.to, this);
    if (!answer.empty()) {
        spendAnswer(game, *answer.front(), *effect.to, *effect.from);
        return;
    }
    if (getIsStrength()) {
        // The flag takes effect when `use` comes to the next target; this one still takes its
        // damage.
        stopEarly();
    }
    hurt(game, effect.from, *effect.to, getIsStrength() ? 2 : 1);
}

void RampageCard::onEffect(LocalGame& game, const CardEffectStruct& effect) {
    GamePlayer& user = *effect.from;
    GamePlayer& target = *effect.to;
    if (getIsStrength()) {
        // No Dodge is asked for in this form: the two cards are the only way out, and failing to
        // discard them costs one damage.
        if (!game.asker().askForDiscard(target, {DiscardReasonRampage, 2, false, true})) {
            hurt(game, &user, target, 1);
        }
        return;
    }
    const CardList answer = game.asker().askForCard(DODGE, user, target, this);
    if (answer.empty()) {
        hurt(game, &user, target, 1);
        return;
    }
    // The mark is read while the card is still in play, for spendAnswer discards it.
    const bool enhancedDodge = answer.front()->getIsStrength();
    spendAnswer(game, *answer.front(), target, user);
    // An enhanced Dodge strikes back: the user loses one rage and then a card that the target
    // chooses. A dead user is left alone.
    if (enhancedDodge && user.isAlive()) {
        game.resolver().loseRage(user, ChangeByDodge, 1);
        disarmAttacker(game, target, user, "Rampage");
    }
}

} // namespace grumbleton
