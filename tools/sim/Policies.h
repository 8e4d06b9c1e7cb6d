#pragma once

#include <memory>
#include <span>
#include <utility>

#include "rules/game/GameRandom.h"
#include "rules/game/SeatController.h"

namespace grumbleton {

/// Who takes the decisions of every seat in a simulated game.
enum class Policy {
    Computer, ///< The game's computer player.
    Random,   ///< Each decision drawn uniformly among the legal answers.
};

/// Takes every decision at random among the answers that the rules accept, from its own sequence.
///
/// In the play phase it weighs ending the phase equally with each playable card and target: a Bash
/// within reach while the allowance lasts, a Pickpocket on a seat at distance 1 that has cards, a
/// Beer when wounded, any other card on any seat that its targeting allows, never enhanced. It
/// casts no skill of its own; it says yes or no to each skill it is asked about.
class RandomController final : public SeatController {
public:
    explicit RandomController(std::uint32_t seed) : random_(seed, nullptr) {
        suiting_.resize(kUsualHand);
    }

    /// Starts the sequence again from `seed`, as a new controller would; the room is kept.
    void reseed(std::uint32_t seed) { random_ = GameRandom(seed, nullptr); }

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

private:
    bool coin() { return random_.index(2) == 1; }
    /// `count` of `from` at random, in the order drawn.
    CardList sample(CardList from, int count);
    /// Draws `count` of `from` at random into its first places, in the order drawn, and says how
    /// many it drew.
    int drawInPlace(std::span<GameCard*> from, int count);

    static constexpr std::size_t kUsualHand = 16;
    GameRandom random_;
    /// Room for the cards of the hand that suit a question: as many as the largest hand yet.
    CardList suiting_;
};

/// Passes each decision on to a controller of its own and counts them. The inner controller's
/// class is final, so that each call goes straight to it.
template <typename Inner>
class CountingController final : public SeatController {
public:
    template <typename... Arguments>
    explicit CountingController(Arguments&&... arguments)
        : inner_(std::forward<Arguments>(arguments)...) {}

    Inner& inner() { return inner_; }
    std::uint64_t decisions() const { return decisions_; }

    void expectAnswer() override { inner_.expectAnswer(); }
    bool acceptBuffs(GamePlayer& seat) override {
        return count([&] { return inner_.acceptBuffs(seat); });
    }
    HeroId chooseHero(GamePlayer& seat, const IdList& offered) override {
        return count([&] { return inner_.chooseHero(seat, offered); });
    }
    HeroId draftHero(GamePlayer& seat, const IdList& offered) override {
        return count([&] { return inner_.draftHero(seat, offered); });
    }
    std::optional<SkillId> chooseRageSkill(GamePlayer& seat, const IdList& offered) override {
        return count([&] { return inner_.chooseRageSkill(seat, offered); });
    }
    std::optional<CardList> exchangeStartCards(GamePlayer& seat) override {
        return count([&] { return inner_.exchangeStartCards(seat); });
    }
    PlayChoice choosePlay(GamePlayer& seat, CardUseStruct& use) override {
        return count([&] { return inner_.choosePlay(seat, use); });
    }
    CardAnswer answerWithCards(GamePlayer& seat, const CardQuestion& question) override {
        return count([&] { return inner_.answerWithCards(seat, question); });
    }
    CardList chooseDiscards(GamePlayer& seat, const DiscardQuestion& question) override {
        return count([&] { return inner_.chooseDiscards(seat, question); });
    }
    CardList chooseCardsOf(GamePlayer& seat, const ChoiceQuestion& question) override {
        return count([&] { return inner_.chooseCardsOf(seat, question); });
    }
    GameCard* pickShownCard(GamePlayer& seat, const CardList& shown) override {
        return count([&] { return inner_.pickShownCard(seat, shown); });
    }
    std::optional<SkillAnswer> invokeSkill(GamePlayer& seat,
                                           const SkillQuestion& question) override {
        return count([&] { return inner_.invokeSkill(seat, question); });
    }

private:
    /// Counts a decision and passes it on.
    template <typename Decide>
    decltype(auto) count(Decide&& decide) {
        ++decisions_;
        return decide();
    }

    Inner inner_;
    std::uint64_t decisions_ = 0;
};

} // namespace grumbleton
