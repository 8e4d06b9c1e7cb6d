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
    void changeHp(GamePlayer& seat, int change, bool enhanced);
    void changeRage(GamePlayer& seat, int change);
    void turnJudgeCard(JudgeStruct& judge);
    void showJudgeResult(JudgeStruct& judge);
    void useCard(CardUseStruct& use);
    bool applyCardEffect(const CardEffectStruct& effect);

    void aimBash(BashEffectStruct& bash);
    bool askForDodges(BashEffectStruct& bash);

    void runRescueRound(DyingStruct& dying);
    void askForRescue(GamePlayer& asked, DyingStruct& dying);
    bool mayRescue(const GamePlayer& asked, const DyingStruct& dying) const;
    void finishRescue(DyingStruct& dying);
    void bury(GamePlayer& seat, DamageStruct* damage);
    void rewardAndPunish(GamePlayer& killer, GamePlayer& victim);

    LocalGame& game_;
};

/// Does the work of the phase that `seat` has just entered.
void onPhaseChange(GamePlayer& seat);

} // namespace grumbleton
