#pragma once

#include "rules/game/Answer.h"
#include "rules/game/SeatController.h"

namespace grumbleton {

/// Whether a card of that kind may be given in answer to the question.
bool answersQuestion(CARDDETAILTYPE kind, const GamePlayer& seat, const CardQuestion& question);

/// Turns a person's raw answers into decisions. An answer of the wrong type, or one that names a
/// card not held, an id not offered or a seat not alive, counts as a time-out.
class HumanController : public SeatController {
public:
    explicit HumanController(AnswerTrust trust = AnswerTrust::Local) : trust_(trust) {}

    AnswerTrust getAnswerTrust() const { return trust_; }
    void setAnswerTrust(AnswerTrust trust) { trust_ = trust; }

    bool acceptBuffs(GamePlayer& seat) override;
    HeroId chooseHero(GamePlayer& seat, const IdList& offered) override;
    HeroId draftHero(GamePlayer& seat, const IdList& offered) override;
    std::optional<SkillId> chooseRageSkill(GamePlayer& seat, const IdList& offered) override;
    std::optional<CardList> exchangeStartCards(GamePlayer& seat) override;
    PlayChoice choosePlay(GamePlayer& seat, CardUseStruct& use) override;
    CardAnswer answerWithCards(GamePlayer& seat, const CardQuestion& question) override;
    CardList chooseDiscards(GamePlayer& seat, const DiscardQuestion& question) override;
    CardList chooseCardsOf(GamePlayer& seat, const ChoiceQuestion& question) override;
    GameCard* pickShownCard(GamePlayer& seat, const CardList& shown) override;
    std::optional<SkillAnswer> invokeSkill(GamePlayer& seat,
                                           const SkillQuestion& question) override;

protected:
    /// Blocks until the person has answered the last prompt, or has had time enough to.
    virtual Answer awaitAnswer(GamePlayer& seat) = 0;

private:
    AnswerTrust trust_;
};

} // namespace grumbleton
