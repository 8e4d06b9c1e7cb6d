/*
 * Answers a seat's questions by passing them to the game's TrustAI, which is reached through the
 * seat, so nothing is stored here between calls. Hero and rage skill picks draw on the game's
 * random source instead, while buffs and the start exchange get fixed answers. Each call of
 * `choosePlay` yields one play or the end of the phase.
 */
#include "rules/game/ComputerController.h"

#include "rules/ai/TrustAI.h"
#include "rules/cards/GameCard.h"
#include "rules/game/LocalGame.h"

namespace grumbleton {
namespace {

/// With the piles nearly empty, a card that draws or heals can come straight back to the hand, and
/// the computer would play it for ever. No ordinary turn comes near this many plays.
constexpr int kMostPlaysPerTurn = 100;

TrustAI& computerOf(GamePlayer& seat) {
    return seat.getLocalGame().getTrustAi();
}

// Null becomes an answer without cards.
CardAnswer answerOf(GameCard* card) {
    return card != nullptr ? CardAnswer{{card}} : CardAnswer{};
}

} // namespace

bool ComputerController::acceptBuffs(GamePlayer&) {
    return true;
}

HeroId ComputerController::chooseHero(GamePlayer& seat, const IdList& offered) {
    return seat.getLocalGame().random().pick(offered);
}

HeroId ComputerController::draftHero(GamePlayer& seat, const IdList& offered) {
    seat.getLocalGame().wait(1.0f);
    return chooseHero(seat, offered);
}

std::optional<SkillId> ComputerController::chooseRageSkill(GamePlayer& seat,
                                                           const IdList& offered) {
    return seat.getLocalGame().random().pick(offered);
}

// The optional holds an empty list, which a caller can tell apart from `nullopt`.
std::optional<CardList> ComputerController::exchangeStartCards(GamePlayer&) {
    return CardList{};
}

PlayChoice ComputerController::choosePlay(GamePlayer& seat, CardUseStruct& use) {
    if (seat.getCardCount(seatflag::kOperationCard) >= kMostPlaysPerTurn) {
        return PlayChoice::EndPhase;
    }
    LocalGame& game = seat.getLocalGame();
    TrustAI& computer = game.getTrustAi();
    game.wait(0.5f);
    computer.setAiLockTarget(seat);
    bool played = computer.askPlayerUseSkill(seat, use);
    // Skills get the first try, before the thinking time; then a card is tried, and skills again
    // only if no card was played. A seat that died in the first try is asked nothing more.
    if (!played && seat.isAlive()) {
        game.wait(game.getComputerThinkingTime());
        played = computer.askPlayerPlayCard(seat, use) || computer.askPlayerUseSkill(seat, use);
    }
    // Death outweighs a play: a seat that died while choosing ends its phase even when `played` is
    // true.
    if (!played || seat.isDead()) {
        return PlayChoice::EndPhase;
    }
    computer.CardIsStrength(seat, use);
    return PlayChoice::Play;
}

CardAnswer ComputerController::answerWithCards(GamePlayer& seat, const CardQuestion& question) {
    TrustAI& computer = computerOf(seat);
    // A rescue needs `from` and a bluff needs `cause`, since both are dereferenced here.
    switch (question.purpose) {
    case CardQuestion::Purpose::Rescue:
        return answerOf(computer.askForSinglePeach(seat, *question.from));
    case CardQuestion::Purpose::Bluff:
        return answerOf(computer.askForBluff(*question.cause, seat, question.from));
    case CardQuestion::Purpose::Respond:
        break;
    }
    // For a Bash the result of `askForDodges` becomes the answer as it is; other causes get at
    // most one card through `answerOf`.
    if (isBash(question.cause)) {
        return {computer.askForDodges(seat, question)};
    }
    return answerOf(computer.askForCard(seat, question));
}

CardList ComputerController::chooseDiscards(GamePlayer& seat, const DiscardQuestion& question) {
    return computerOf(seat).askForDiscard(seat, question);
}

CardList ComputerController::chooseCardsOf(GamePlayer& seat, const ChoiceQuestion& question) {
    return computerOf(seat).askForCardChosen(seat, question);
}

GameCard* ComputerController::pickShownCard(GamePlayer& seat, const CardList& shown) {
    GameCard* card = computerOf(seat).askForAG(seat, shown);
    // A null choice falls back to the first card, so `shown` must not be empty.
    return card != nullptr ? card : shown.front();
}

std::optional<SkillAnswer> ComputerController::invokeSkill(GamePlayer& seat,
                                                           const SkillQuestion& question) {
    return computerOf(seat).askForSkillInvoke(seat, question);
}

} // namespace grumbleton
