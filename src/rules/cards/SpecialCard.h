#pragma once

#include "rules/cards/GameCard.h"

namespace grumbleton {

/// A delayed card: it lies in a judge zone until a turned card decides whether it strikes.
class SpecialCard : public GameCard {
public:
    using GameCard::GameCard;

    void onUse(LocalGame& game, CardUseStruct& use) override;
    void use(LocalGame& game, GamePlayer& user, const SeatList& targets) override;
    /// The judgement, in the judge phase of the effect's target.
    void onEffect(LocalGame& game, const CardEffectStruct& effect) override;

    virtual bool judgeResult(const GameCard& turned) const = 0;
    virtual void takeEffect(LocalGame& /*game*/, GamePlayer& /*seat*/) {}
};

/// Unless a heart turns up, the seat loses its play phase; enhanced, its draw phase.
class LaxativeCard final : public SpecialCard {
public:
    using SpecialCard::SpecialCard;
    bool judgeResult(const GameCard& turned) const override;
    void takeEffect(LocalGame& game, GamePlayer& seat) override;
};

/// Strikes for three on a dark 2 to 9, and otherwise moves on to the next seat.
class RussianRouletteCard final : public SpecialCard {
public:
    using SpecialCard::SpecialCard;
    void onEffect(LocalGame& game, const CardEffectStruct& effect) override;
    bool judgeResult(const GameCard& turned) const override;
    void takeEffect(LocalGame& game, GamePlayer& seat) override;
};

/// Unless a dark card turns up, the seat draws three cards.
class LuckyLotteryCard final : public SpecialCard {
public:
    using SpecialCard::SpecialCard;
    bool judgeResult(const GameCard& turned) const override;
    void takeEffect(LocalGame& game, GamePlayer& seat) override;
};

/// The virtual card for which a skill makes a judgement. The skill reads the result itself.
class SkillJudgeCard final : public SpecialCard {
public:
    enum Kind { ExpiredCloakingDevice, Prophet, Resurrect, LightningEnchanted };

    SkillJudgeCard(Kind kind, SkillId skill);
    bool judgeResult(const GameCard& turned) const override;

private:
    Kind kind_;
};

} // namespace grumbleton
