#pragma once

#include "rules/game/SeatController.h"

/// The cards that the computer gives, or takes, when it is asked. Null or empty declines. Each card
/// given has its enhanced mark set.
namespace grumbleton::ai {

/// One card in answer to anything but a Bash or a Rob.
GameCard* askForCard(GamePlayer& seat, const CardQuestion& question);
GameCard* askForCardForRobCard(const GamePlayer& seat);
/// Dodges against a Bash.
CardList askForDodges(GamePlayer& seat, const CardQuestion& question);
GameCard* askForSinglePeach(GamePlayer& saver, GamePlayer& dying);
/// `user` may be null.
GameCard* askForBluff(const GameCard& card, GamePlayer& target, const GamePlayer* user);
CardList askForDiscard(const GamePlayer& seat, const DiscardQuestion& question);
CardList askForCardChosen(GamePlayer& chooser, const ChoiceQuestion& question);

} // namespace grumbleton::ai
