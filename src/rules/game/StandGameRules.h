#pragma once

#include <optional>

#include "rules/skills/GameSkill.h"

namespace grumbleton {

/// Does the work of the phase that `seat` has just entered. False: the phase's event goes on.
bool onPhaseChange(GamePlayer& seat);

/// The rules that belong to no card or hero. Nobody holds this skill, so it hears every event last,
/// after the seats' skills have had their chance to change or stop it.
class StandGameRules final : public TriggerSkill {
public:
    explicit StandGameRules(LocalGame& game);

    bool trigger(LocalGame& game, const GameEvent& event) override;
    /// Their work at an event of that type, told without the event. Inline, so that where the
    /// type is known where it is fired, only the call of its handler is left.
    [[gnu::always_inline]] bool react(TriggerEvent type, GamePlayer* seat,
                                      const EventPayload& payload) {
        using enum TriggerEvent;
        if (seat == nullptr) {
            return type == GuideStarted && startGuide();
        }
        // Each case hands over to its handler, which says whether the step stops.
        switch (type) {
        case GameOverCheck:
            return testGameOver(*seat, findPayload<DamageStruct>(payload));
        case BashDodgeAsked:
            return askForDodges(payloadOf<BashEffectStruct>(payload));
        case CardEffectOnTarget:
            return applyCardEffect(payloadOf<CardEffectStruct>(payload));
        case TurnStarted:
            return playTurn(*seat);
        case PhaseStarted:
            return onPhaseChange(*seat);
        case HpRecovering:
            return recoverHp(*seat, payloadOf<RecoverStruct>(payload));
        case HpLosing:
            return changeHp(*seat, -payloadOf<PropertyChanges>(payload).amount, false);
        case RageRecovering:
            return changeRage(*seat, payloadOf<RecoverStruct>(payload).amount);
        case RageLosing:
            return changeRage(*seat, -payloadOf<PropertyChanges>(payload).amount);
        case JudgeStarting:
            return turnJudgeCard(payloadOf<JudgeStruct>(payload));
        case JudgeResult:
            return showJudgeResult(payloadOf<JudgeStruct>(payload));
        case DamageAmountBySource:
            return addBashBonus(payloadOf<DamageStruct>(payload));
        case DamageApplying:
            return applyDamage(*seat, payloadOf<DamageStruct>(payload));
        case DamageTaken:
            return enterDyingIfDown(*seat, findPayload<DamageStruct>(payload));
        case Dying:
            return runRescueRound(payloadOf<DyingStruct>(payload));
        case RescueAsked:
            return askForRescue(*seat, payloadOf<DyingStruct>(payload));
        case RescueFinished:
            return finishRescue(payloadOf<DyingStruct>(payload));
        case Death:
            return bury(*seat, findPayload<DamageStruct>(payload));
        case BashEffectOnTarget:
            return aimBash(payloadOf<BashEffectStruct>(payload));
        case BashHit:
            return hitWithBash(payloadOf<BashEffectStruct>(payload));
        case CardUsed:
            return useCard(payloadOf<CardUseStruct>(payload));
        default:
            return false;
        }
    }

    /// The side that has won a role game now that `dead` has died, if any.
    static std::optional<GameRole> getWinner(const LocalGame& game, const GamePlayer& dead);

private:
    // The handlers of the events, each of which says whether the step stops. Apart from the
    // switch that calls them, so that it hands over without a frame of its own.
    [[gnu::noinline]] bool startGuide();
    [[gnu::noinline]] bool testGameOver(GamePlayer& seat, DamageStruct* damage);
    [[gnu::noinline]] bool playTurn(GamePlayer& seat);
    [[gnu::noinline]] bool recoverHp(GamePlayer& seat, const RecoverStruct& recover);
    [[gnu::noinline]] bool changeHp(GamePlayer& seat, int change, bool enhanced);
    [[gnu::noinline]] bool changeRage(GamePlayer& seat, int change);
    [[gnu::noinline]] bool turnJudgeCard(JudgeStruct& judge);
    bool showJudgeResult(JudgeStruct& judge);
    bool useCard(CardUseStruct& use);
    bool applyCardEffect(const CardEffectStruct& effect);
    [[gnu::noinline]] bool addBashBonus(DamageStruct& damage);
    [[gnu::noinline]] bool applyDamage(GamePlayer& seat, DamageStruct& damage);
    [[gnu::noinline]] bool enterDyingIfDown(GamePlayer& seat, DamageStruct* damage);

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

} // namespace grumbleton
