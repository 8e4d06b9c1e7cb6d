#pragma once

#include "rules/game/Answer.h"
#include "rules/game/SeatController.h"

namespace grumbleton {

/// The kinds that answer a question for a Bluff: the Bluff, and with the rage skill that allows
/// it every equipment card.
std::uint64_t bluffingKinds(const GamePlayer& seat);
/// The kinds of card that may be given in answer to the question, a bit for each kind: worked
/// out once for all the cards of a hand. Inline: every answer asks it.
inline std::uint64_t answeringKinds(const GamePlayer& seat, const CardQuestion& question) {
    const auto bit = [](CARDDETAILTYPE kind) { return std::uint64_t{1} << kind; };
    switch (question.kind) {
    case ANYCARD:
        return ~std::uint64_t{0};
    case BASH:
        return bit(BASH) | bit(RAGEBASH);
    case DODGE:
        return bit(DODGE) | bit(SENIORDODGE);
    case BEER:
        return bit(BEER) | (question.from == &seat ? bit(STIMPACK) : 0);
    case BLUFF:
        return bluffingKinds(seat);
    default:
        return question.kind < 64 ? bit(question.kind) : 0;
    }
}
/// Whether a card of that kind may be given in answer to the question, as `answeringKinds` says.
inline bool answersKinds(std::uint64_t kinds, CARDDETAILTYPE kind) {
    static_assert(ANYCARD < 64, "a bit for each kind");
    return kind < 64 && (kinds >> kind & 1U) != 0;
}
/// Whether a card of that kind may be given in answer to the question.
inline bool answersQuestion(CARDDETAILTYPE kind, const GamePlayer& seat,
                            const CardQuestion& question) {
    return answersKinds(answeringKinds(seat, question), kind);
}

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
