/*
 * Carries out the cards played on one seat. Each onEffect looks at the card's mark or kind to pick
 * the plain or the stronger form, lets the asker put any choice to a seat, and then moves cards,
 * life or rage. Where a phase end is broadcast, it comes after those changes.
 */
#include "rules/cards/AbilityCards.h"

#include "rules/cards/AreaCards.h"
#include "rules/game/LocalGame.h"

namespace grumbleton {

void SplashAshtrayCard::onEffect(LocalGame& game, const CardEffectStruct& effect) {
    if (effect.from->isDead()) {
        return;
    }
    const bool twin = getCardDetailType() == CHEATCARD_SPLASHASHTRAY;
    ChoiceQuestion question{effect.to, twin ? "CHEATCARD_SPLASHASHTRAY" : "SplashAshtray"};
    if (twin || getIsStrength()) {
        // A target with 4 life against a user with 2 loses 4 - 2 + 1 = 3 cards. One with 1 against
        // 3 would give -1, and the lower bound makes that one card.
        question.count = std::max(1, effect.to->getCurrentHP() - effect.from->getCurrentHP() + 1);
    }
    game.piles().throwAndShow(game.asker().askForCardChosen(*effect.from, question), *effect.to);
    game.broadcaster().broadcastPhaseEndOnPlayingCard(PhaseEndTakeCard);
}

void PickpocketCard::onEffect(LocalGame& game, const CardEffectStruct& effect) {
    if (effect.from->isDead()) {
        return;
    }
    const bool twin = getCardDetailType() == CHEATCARD_PICKPOCKET;
    const CardList taken = game.asker().askForCardChosen(
        *effect.from, {.owner = effect.to,
                       .reason = twin ? "CHEATCARD_PICKPOCKET" : "Pickpocket",
                       .handRevealed = twin || getIsStrength()});
    game.piles().moveCardFromPlayerToPlayer(taken, *effect.to, *effect.from);
    game.broadcaster().broadcastPhaseEndOnPlayingCard(PhaseEndTakeCard);
}

void ArmWrestlingCard::onEffect(LocalGame& game, const CardEffectStruct& effect) {
    // Read before the duel, so that nothing done to the card meanwhile changes the outcome.
    const bool enhanced = getIsStrength();
    GamePlayer* asked = effect.to;
    GamePlayer* other = effect.from;
    // The target is asked first and every answer swaps the roles. The loop ends when the asked
    // seat gives nothing or its opponent is dead; either way `asked` is then the loser and `other`
    // the winner.
    while (other->isAlive()) {
        const CardList answer = game.asker().askForCard(BASH, *other, *asked, this);
        if (answer.empty()) {
            break;
        }
        spendAnswer(game, *answer.front(), *asked, *other);
        std::swap(asked, other);
    }
    hurt(game, other, *asked, other->hasFlag(seatflag::kMightyBlow) ? 2 : 1);
    if (enhanced) {
        game.resolver().recoverHP(*other, {.amount = 1, .who = other, .card = this});
    }
    game.broadcaster().broadcastPhaseEndOnPlayingCard(PhaseEndArmWrestling);
    // Only a computer seat that lost the duel it started, and lived, is marked.
    if (asked == effect.from && asked->isAlive() && asked->isAI()) {
        asked->addFlag(seatflag::kLostArmWrestling);
    }
}

void BuyOneGetOneCard::onEffect(LocalGame&, const CardEffectStruct& effect) {
    effect.from->drawCards(getCardDetailType() == CHEATCARD_BUYONEGETONE ? 3 : 2);
}

void RobCard::onEffect(LocalGame& game, const CardEffectStruct& effect) {
    const CardList given = game.asker().askForCard(ANYCARD, *effect.from, *effect.to, this);
    // An empty answer is a refusal, and the damage comes from the user.
    if (given.empty()) {
        hurt(game, effect.from, *effect.to, 1);
    } else {
        game.piles().moveCardFromPlayerToPlayer(given, *effect.to, *effect.from);
    }
    game.broadcaster().broadcastPhaseEndOnPlayingCard(PhaseEndRob);
}

void EnrageCard::onEffect(LocalGame& game, const CardEffectStruct& effect) {
    game.resolver().recoverRage(*effect.to, {.amount = 3, .who = effect.to, .card = this});
}

void SootheCard::onEffect(LocalGame& game, const CardEffectStruct& effect) {
    if (!getIsStrength() && getCardDetailType() != CHEATCARD_SOOTHE) {
        game.resolver().loseRage(*effect.to, ChangeBySoothe, 2);
        return;
    }
    // Rage has to be read before it is taken, since it also sets the number of cards: with 3 rage
    // the user draws 3, with none it draws none.
    const int rage = effect.to->getCurrentRage();
    game.resolver().loseRage(*effect.to, ChangeBySoothe, rage);
    effect.from->drawCards(rage);
}

} // namespace grumbleton
