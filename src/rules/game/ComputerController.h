/*
 * Declares the seat controller whose answers come from the game's computer player or its random
 * source, with no fields of its own.
 */
#pragma once

#include "rules/game/SeatController.h"

namespace grumbleton {

/// Answers for a seat with the game's computer player. Set-up choices are made at random.
class ComputerController final : public SeatController {
public:
    bool acceptBuffs(GamePlayer& seat) override;
    HeroId chooseHero(GamePlayer& seat, const IdList& offered) override;
    HeroId draftHero(GamePlayer& seat, const IdList& offered) override;
    std::optional<SkillId> chooseRageSkill(GamePlayer& seat, const IdList& offered) override;
    // Gives back an empty list and leaves the hand alone.
    std::optional<CardList> exchangeStartCards(GamePlayer& seat) override;
    // Ends the phase when nothing is played, when the seat has died, or once its operation count
    // for the turn reaches 100.
    PlayChoice choosePlay(GamePlayer& seat, CardUseStruct& use) override;
    CardAnswer answerWithCards(GamePlayer& seat, const CardQuestion& question) override;
    CardList chooseDiscards(GamePlayer& seat, const DiscardQuestion& question) override;
    CardList chooseCardsOf(GamePlayer& seat, const ChoiceQuestion& question) override;
    // Needs at least one card in `shown`, as the first is the fallback.
    GameCard* pickShownCard(GamePlayer& seat, const CardList& shown) override;
    std::optional<SkillAnswer> invokeSkill(GamePlayer& seat,
                                           const SkillQuestion& question) override;
};

} // namespace grumbleton
