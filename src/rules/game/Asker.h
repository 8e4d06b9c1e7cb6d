#pragma once

#include "rules/game/SeatController.h"

namespace grumbleton {

/// Puts the questions of play to the seats: posts the prompt, lets a story script step in, asks the
/// seat's controller and applies the answer. Once the game is over every ask returns nothing.
class Asker {
public:
    explicit Asker(LocalGame& game) : game_(game) {}

    /// One play of the play phase.
    PlayChoice askPlayerPlayCard(GamePlayer& seat, CardUseStruct& use);
    /// Up to `count` cards in answer to `cause`, which may be null. They stay in the hand for the
    /// caller to spend. A skill that answers in the seat's place gives the placeholder card.
    CardList askForCard(CARDDETAILTYPE kind, GamePlayer& from, GamePlayer& asked, GameCard* cause,
                        int count = 1);
    /// A card to rescue a dying seat with, or null.
    GameCard* askForSinglePeach(GamePlayer& asked, GamePlayer& dying);
    /// Lets the effect's target cancel it, and plays the Bluff. True when it did.
    bool askForBluff(const CardEffectStruct& effect, BluffCause cause);
    /// Discards what the seat chooses. False when it chose nothing.
    bool askForDiscard(GamePlayer& seat, const DiscardQuestion& question);
    /// One card of the shared pick, not yet moved. With `takeLast`, a lone card is not asked about.
    GameCard* askForAG(GamePlayer& seat, const CardList& shown, bool takeLast);
    /// Nothing when the seat does not use the skill.
    std::optional<SkillAnswer> askForSkillInvoke(GamePlayer& seat, const SkillQuestion& question);
    /// Cards of another seat, not yet moved. Nobody is asked when the offered zones are empty.
    CardList askForCardChosen(GamePlayer& chooser, ChoiceQuestion question);

private:
    CardAnswer promptForCards(GamePlayer& seat, const CardQuestion& question, BluffCause cause);
    void playBluff(GameCard& bluff, GamePlayer& seat);
    void keepBluffedCard(GameCard& card, GamePlayer& seat);

    LocalGame& game_;
};

} // namespace grumbleton
