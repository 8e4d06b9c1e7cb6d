#include "rules/game/StandGameRules.h"

#include "rules/cards/SpecialCard.h"
#include "rules/game/LocalGame.h"

namespace grumbleton {
namespace {

using enum TriggerEvent;

/// The seat number under which a story script's opening steps are filed.
constexpr int kGuideStartSeat = 8;

int bashDamageBonus(const DamageStruct& damage) {
    if (!isBash(damage.card)) {
        return 0;
    }
    return static_cast<int>(damage.from->hasFlag(seatflag::kMightyBlow)) +
           static_cast<int>(damage.from->hasFlag(seatflag::kStimpack)) +
           static_cast<int>(damage.card->getIsStrength());
}

/// How the table is told that a cancelled card is over. Area attacks say so after their last
/// target.
std::optional<PhaseEndTypeOnPlaying> cancelledEndCode(CARDDETAILTYPE kind) {
    switch (kind) {
    case RELEASETHEHOUNDS:
    case RAMPAGE:
        return std::nullopt;
    case SPLASHASHTRAY:
    case PICKPOCKET:
    case CHEATCARD_SPLASHASHTRAY:
    case CHEATCARD_PICKPOCKET:
        return PhaseEndTakeCard;
    case ARMWRESTLING:
        return PhaseEndArmWrestling;
    case ROB:
        return PhaseEndRob;
    default:
        return PhaseEndCancelled;
    }
}

} // namespace

StandGameRules::StandGameRules(LocalGame& game)
    : TriggerSkill("StandGameRules", {GuideStarted,
                                      TurnStarted,
                                      PhaseStarted,
                                      CardUsed,
                                      CardEffectOnTarget,
                                      HpRecovering,
                                      HpLosing,
                                      RageRecovering,
                                      RageLosing,
                                      RescueAsked,
                                      RescueFinished,
                                      Dying,
                                      Death,
                                      GameOverCheck,
                                      BashHit,
                                      BashEffectOnTarget,
                                      BashDodgeAsked,
                                      DamageAmountBySource,
                                      DamageApplying,
                                      DamageTaken,
                                      JudgeStarting,
                                      JudgeResult}),
      game_(game) {
    hearEveryEvent();
}

bool StandGameRules::trigger(LocalGame&, const GameEvent& event) {
    if (event.seat == nullptr) {
        if (event.type == GuideStarted) {
            game_.checkRPGGuildFlowPath(RPGGameTriggerEventType::GuideStarted, kGuideStartSeat);
        }
        return false;
    }
    // One switch for every event: nearly every event of a game passes here.
    GamePlayer& seat = *event.seat;
    switch (event.type) {
    case GameOverCheck:
        return game_.checkGameOver(seat, event.find<DamageStruct>());
    case BashDodgeAsked:
        return askForDodges(event.get<BashEffectStruct>());
    case CardEffectOnTarget:
        return applyCardEffect(event.get<CardEffectStruct>());
    case TurnStarted:
        seat.startTurn();
        game_.wait(0.5f);
        return false;
    case PhaseStarted:
        onPhaseChange(seat);
        return false;
    case HpRecovering: {
        const auto& recover = event.get<RecoverStruct>();
        changeHp(seat, std::min(recover.amount, seat.getLostHP()), recover.enhanced);
        return false;
    }
    case HpLosing:
        changeHp(seat, -event.get<PropertyChanges>().amount, false);
        return false;
    case RageRecovering:
        changeRage(seat, event.get<RecoverStruct>().amount);
        return false;
    case RageLosing:
        changeRage(seat, -event.get<PropertyChanges>().amount);
        return false;
    case JudgeStarting:
        turnJudgeCard(event.get<JudgeStruct>());
        return false;
    case JudgeResult:
        showJudgeResult(event.get<JudgeStruct>());
        return false;
    case DamageAmountBySource:
        event.get<DamageStruct>().amount += bashDamageBonus(event.get<DamageStruct>());
        return false;
    case DamageApplying:
        game_.resolver().applyDamage(seat, event.get<DamageStruct>());
        return false;
    case DamageTaken:
        if (seat.getCurrentHP() < 1) {
            game_.resolver().enterDying(seat, event.find<DamageStruct>());
        }
        return false;
    case Dying:
        runRescueRound(event.get<DyingStruct>());
        return false;
    case RescueAsked:
        askForRescue(seat, event.get<DyingStruct>());
        return false;
    case RescueFinished:
        finishRescue(event.get<DyingStruct>());
        return false;
    case Death:
        bury(seat, event.find<DamageStruct>());
        return false;
    case BashEffectOnTarget:
        aimBash(event.get<BashEffectStruct>());
        return false;
    case BashHit: {
        const auto& bash = event.get<BashEffectStruct>();
        game_.resolver().damage({bash.from, bash.to, bash.bash, bash.count, bash.nature, true});
        return false;
    }
    case CardUsed:
        useCard(event.get<CardUseStruct>());
        return false;
    default:
        return false;
    }
}

void StandGameRules::changeHp(GamePlayer& seat, int change, bool enhanced) {
    game_.resolver().setPlayerProperty(seat, Resolver::Property::Hp, seat.getCurrentHP() + change);
    game_.broadcaster().broadcastPlayerEatBlood(seat, change, enhanced);
}

void StandGameRules::changeRage(GamePlayer& seat, int change) {
    const int before = seat.getCurrentRage();
    const int after = std::max(0, std::min(before + change, seat.getMaxRage()));
    if (after == before || !game_.isRageAllowed()) {
        return;
    }
    game_.resolver().setPlayerProperty(seat, Resolver::Property::Rage, after);
    game_.broadcaster().broadcastPlayerEatRage(seat, after - before);
}

void StandGameRules::turnJudgeCard(JudgeStruct& judge) {
    judge.card = game_.piles().drawCard(CardPiles::Pile::OutOfPlay);
    if (judge.card != nullptr) {
        game_.broadcaster().broadcastPlayerJudegeCardInfo(judge);
    }
}

void StandGameRules::showJudgeResult(JudgeStruct& judge) {
    const auto& reason = dynamic_cast<const SpecialCard&>(*judge.reason);
    judge.good = reason.judgeResult(*judge.card);
    Broadcaster& table = game_.broadcaster();
    if (const RealCards real = realCardsOf(judge.reason); !real.empty()) {
        table.broadcastPlayerJudgeCardResult(*judge.who, real.front()->getCardID(), judge.good);
    } else {
        table.broadcastPlayerJudgeAbilityResult(*judge.who, reason.getAbilityID(), judge.good);
    }
    game_.guideStep(RPGGameTriggerEventType::JudgeResult, *judge.who);
}

void StandGameRules::useCard(CardUseStruct& use) {
    if (use.card->getIsStrength()) {
        game_.resolver().loseRage(*use.from, use.card->getEnhancementCause(), 1);
    }
    if (use.apply) {
        use.card->use(game_, *use.from, use.to);
    }
}

bool StandGameRules::applyCardEffect(const CardEffectStruct& effect) {
    if (!game_.resolver().isCanceled(effect)) {
        effect.card->onEffect(game_, effect);
        return false;
    }
    if (const auto code = cancelledEndCode(effect.card->getCardDetailType())) {
        game_.broadcaster().broadcastPhaseEndOnPlayingCard(*code);
    }
    return true;
}

void StandGameRules::aimBash(BashEffectStruct& bash) {
    DamageStruct damage{bash.from, bash.to, bash.bash, isKind(bash.bash, RAGEBASH) ? 2 : 1};
    game_.trigger(DamageAmountBySource, bash.from, &damage);
    game_.trigger(DamageAmountForTarget, bash.from, &damage);
    bash.count = damage.amount;
    game_.trigger(BashDodgeAsked, bash.from, &bash);
}

bool StandGameRules::askForDodges(BashEffectStruct& bash) {
    const CardList dodges =
        game_.asker().askForCard(DODGE, *bash.from, *bash.to, bash.bash, bash.count);
    if (!dodges.empty() && dodges.front()->isPlaceholder()) {
        return true;
    }
    if (bash.bash->getIsStrength()) {
        game_.getGameStatData().AddPlayerStrengthCardCount(*bash.from, GameStatData::StrengthBash);
    }
    game_.resolver().bashResult(bash, dodges, bash.count);
    return false;
}

void StandGameRules::runRescueRound(DyingStruct& dying) {
    GamePlayer& seat = *dying.who;
    if (seat.getCurrentHP() > 0) {
        seat.removeFlag(seatflag::kDying);
        return;
    }
    game_.broadcaster().broadcastPlayerEnterStatus(
        seat, PlayerStatusDying, dying.damage != nullptr ? dying.damage->from : nullptr);
    for (GamePlayer* asked : game_.getAlivePlayersFrom(*seat.getNext())) {
        game_.trigger(RescueAsked, asked, &dying);
        if (seat.getCurrentHP() > 0) {
            break;
        }
    }
    seat.removeFlag(seatflag::kDying);
    seat.addFlag(seatflag::kRescueOver);
    game_.trigger(RescueFinished, &seat, &dying);
}

bool StandGameRules::mayRescue(const GamePlayer& asked, const DyingStruct& dying) const {
    if (const GamePlayer* source = dying.damage != nullptr ? dying.damage->from : nullptr) {
        if (source->hasFlag(seatflag::kSkipDying) ||
            (source->hasFlag(seatflag::kCastTray) && &asked != source)) {
            return false;
        }
    }
    const GamePlayer* current = game_.getCurrent();
    return current == nullptr || !current->hasFlag(seatflag::kDeathSkill) ||
           (&asked == current && &asked == dying.who);
}

void StandGameRules::askForRescue(GamePlayer& asked, DyingStruct& dying) {
    if (!game_.isRescueAllowed()) {
        game_.wait(0.2f);
        return;
    }
    while (dying.who->getCurrentHP() < 1 && !game_.getIsGameFinished() && mayRescue(asked, dying)) {
        GameCard* card = game_.asker().askForSinglePeach(asked, *dying.who);
        if (card == nullptr) {
            return;
        }
        ResponsedStruct response{.answer = card, .from = &asked};
        if (dying.damage != nullptr) {
            dying.damage->givesRage = true;
            response.answered = dying.damage->card;
        }
        game_.trigger(CardResponded, &asked, &response);
        CardUseStruct use{.card = card, .from = &asked, .to = {dying.who}};
        game_.resolver().useCard(use);
    }
}

void StandGameRules::finishRescue(DyingStruct& dying) {
    if (dying.who->getCurrentHP() < 1 && dying.who->isAlive()) {
        if (dying.damage != nullptr && dying.damage->from != nullptr) {
            dying.damage->from->removeFlag(seatflag::kCastTray);
        }
        game_.resolver().killPlayer(*dying.who, dying.damage);
    }
    game_.broadcaster().broadcastPhaseEndOnPlayingCard(PhaseEndDying);
}

void StandGameRules::bury(GamePlayer& seat, DamageStruct* damage) {
    seat.dead();
    GamePlayer* killer = damage != nullptr ? damage->from : nullptr;
    game_.broadcaster().broadcastPlayerEnterStatus(seat, PlayerStatusDead, killer);
    if (killer != nullptr && killer->isAlive() && game_.hasKillRewards()) {
        rewardAndPunish(*killer, seat);
    }
    game_.trigger(AfterDeath, &seat, damage);
}

void StandGameRules::rewardAndPunish(GamePlayer& killer, GamePlayer& victim) {
    if (victim.getRole() == GameRoleIntruder) {
        killer.drawCards(3);
    } else if (victim.getRole() == GameRoleGuard && killer.getRole() == GameRoleLord) {
        killer.throwAllHandCardsAndEquips();
        if (GameCard* lottery = killer.getSameBuffCard(LUCKYLOTTERY)) {
            game_.piles().throwAndShow({lottery}, killer);
        }
    }
}

std::optional<GameRole> StandGameRules::getWinner(const LocalGame& game, const GamePlayer& dead) {
    switch (dead.getRole()) {
    case GameRoleLord:
        return game.aliveRoles() == std::vector{GameRoleTraitor} ? GameRoleTraitor
                                                                 : GameRoleIntruder;
    case GameRoleTraitor:
    case GameRoleIntruder:
        if (game.aliveRolePlayerCount(GameRoleIntruder) == 0 &&
            game.aliveRolePlayerCount(GameRoleTraitor) == 0) {
            return GameRoleLord;
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace grumbleton
