#pragma once

#include <optional>

#include "rules/skills/GameSkill.h"

namespace grumbleton {

/// The rules that belong to no card or hero. Nobody holds this skill, so it hears every event last,
/// after the seats' skills have had their chance to change or stop it.
class StandGameRules final : public TriggerSkill {
public:
    explicit StandGameRules(LocalGame& game);

    bool trigger(LocalGame& game, const GameEvent& event) override;

    /// The side that has won a role game now that `dead` has died, if any.
    static std::optional<GameRole> getWinner(const LocalGame& game, const GamePlayer& dead);

private:
    // The handlers of the events, each of which says whether the step stops. Apart from the
    // switch that calls them, so that it hands over without a frame of its own.
    [[gnu::noinline]] bool startGuide();
    [[gnu::noinline]] bool playTurn(GamePlayer& seat);
    [[gnu::noinline]] bool changeHp(GamePlayer& seat, int change, bool enhanced);
    [[gnu::noinline]] bool changeRage(GamePlayer& seat, int change);
    [[gnu::noinline]] bool turnJudgeCard(JudgeStruct& judge);
    bool showJudgeResult(JudgeStruct& judge);
    bool useCard(CardUseStruct& use);
    bool applyCardEffect(const CardEffectStruct& effect);
    [[gnu::noinline]] bool addBashBonus(DamageStruct& damage);
    [[gnu::noinline]] bool applyDamage(GamePlayer& seat, DamageStruct& damage);
    [[gnu::noinline]] bool enterDying(GamePlayer& seat, DamageStruct* damage);

    bool aimBash(BashEffectStruct& bash);
    bool askForDodges(BashEffectStruct& bash);
    [[gnu::noinline]] bool hitWithBash(const BashEffectStruct& bash);

    bool runRescueRound(DyingStruct& dying);
    bool askForRescue(GamePlayer& asked, DyingStruct& dying);
    bool mayRescue(const GamePlayer& asked, const DyingStruct& dying) const;
    bool finishRescue(DyingStruct& dying);
    bool bury(GamePlayer& seat, DamageStruct* damage);
    void rewardAndPunish(GamePlayer& killer, GamePlayer& victim);

    LocalGame& game_;
};

/// Does the work of the phase that `seat` has just entered. False: the phase's event goes on.
bool onPhaseChange(GamePlayer& seat);

} // namespace grumbleton
