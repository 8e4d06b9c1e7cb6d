/*
 * Carries out the basic rules of play: each event that reaches react() ends in one of the handlers
 * here, which changes the game through the resolver and piles and tells the table through the
 * broadcaster. A handler returns true to stop the step and false to let it go on. Some handlers
 * fire further events that come back to this class, so a bash runs from aimBash to askForDodges,
 * and a dying seat from runRescueRound through askForRescue to finishRescue. Between those steps
 * the state travels in the event's struct, which handlers alter in place, and in flags on the
 * seats.
 */
#include "rules/game/StandGameRules.h"

#include "rules/cards/SpecialCard.h"
#include "rules/game/LocalGame.h"

namespace grumbleton {
namespace {

using enum TriggerEvent;

/// The seat number under which a story script's opening steps are filed.
constexpr int kGuideStartSeat = 8;

int bashDamageBonus(const DamageStruct& damage) {
    // The source is read only past this check, so damage without one is fine here as long as its
    // card is no bash.
    if (!isBash(damage.card)) {
        return 0;
    }
    // Each true adds one point, so the bonus runs from 0 to 3: a strength bash by a seat with one
    // of the two flags gets 2.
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
        // No code makes applyCardEffect stay silent, so one cancelled target does not end the card
        // for the others.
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

// These events match the cases that react() handles. An event added to one has to be added to the
// other as well.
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
    return react(event.type, event.seat, event.payload);
}

// The only handler that runs without a seat; react() answers false to every other event that comes
// without one.
bool StandGameRules::startGuide() {
    game_.checkRPGGuildFlowPath(RPGGameTriggerEventType::GuideStarted, kGuideStartSeat);
    return false;
}

bool StandGameRules::testGameOver(GamePlayer& seat, DamageStruct* damage) {
    return game_.checkGameOver(seat, damage);
}

bool StandGameRules::playTurn(GamePlayer& seat) {
    seat.startTurn();
    game_.wait(0.5f);
    return false;
}

bool StandGameRules::addBashBonus(DamageStruct& damage) {
    // Adds to what is already there, so changes made by skills that heard the event earlier are
    // kept.
    damage.amount += bashDamageBonus(damage);
    return false;
}

bool StandGameRules::applyDamage(GamePlayer& seat, DamageStruct& damage) {
    game_.resolver().applyDamage(seat, damage);
    return false;
}

bool StandGameRules::enterDyingIfDown(GamePlayer& seat, DamageStruct* damage) {
    // Health can be below zero here, not just at it, since changeHp sets no lower bound. The
    // damage may be null and is passed on as it is.
    if (seat.getCurrentHP() < 1) {
        game_.resolver().enterDying(seat, damage);
    }
    return false;
}

bool StandGameRules::hitWithBash(const BashEffectStruct& bash) {
    // The count holds the damage that aimBash worked out, not a number of cards.
    game_.resolver().damage({bash.from, bash.to, bash.bash, bash.count, bash.nature, true});
    return false;
}

bool StandGameRules::recoverHp(GamePlayer& seat, const RecoverStruct& recover) {
    // Healing is cut to what the seat has lost: 3 points for a seat missing 1 heal 1. At full
    // health the change is 0, and is still announced.
    return changeHp(seat, std::min(recover.amount, seat.getLostHP()), recover.enhanced);
}

bool StandGameRules::changeHp(GamePlayer& seat, int change, bool enhanced) {
    // Sets no limits of its own: recoverHp caps gains beforehand, and a loss may go below zero, so
    // 1 health losing 2 becomes -1.
    game_.resolver().setPlayerProperty(seat, Resolver::Property::Hp, seat.getCurrentHP() + change);
    game_.broadcaster().broadcastPlayerEatBlood(seat, change, enhanced);
    return false;
}

bool StandGameRules::changeRage(GamePlayer& seat, int change) {
    const int before = seat.getCurrentRage();
    // Held between 0 and the maximum. With 2 rage of at most 3, a gain of 2 gives 3, and the table
    // is told of 1, the change that really took place.
    const int after = std::max(0, std::min(before + change, seat.getMaxRage()));
    if (after == before || !game_.isRageAllowed()) {
        return false;
    }
    game_.resolver().setPlayerProperty(seat, Resolver::Property::Rage, after);
    game_.broadcaster().broadcastPlayerEatRage(seat, after - before);
    return false;
}

bool StandGameRules::turnJudgeCard(JudgeStruct& judge) {
    judge.card = game_.piles().drawCard(CardPiles::Pile::OutOfPlay);
    // With no card drawn, judge.card stays null and nothing is announced.
    if (judge.card != nullptr) {
        game_.broadcaster().broadcastPlayerJudegeCardInfo(judge);
    }
    return false;
}

bool StandGameRules::showJudgeResult(JudgeStruct& judge) {
    // Only a delayed card or a skill's judge card is judged: both are special cards.
    const auto& reason = static_cast<const SpecialCard&>(*judge.reason);
    judge.good = reason.judgeResult(*judge.card);
    Broadcaster& table = game_.broadcaster();
    // A reason with a real card behind it is reported by that card's ID; one without, by the ID of
    // its ability.
    if (const GameCard* real = firstRealCardOf(*judge.reason)) {
        table.broadcastPlayerJudgeCardResult(*judge.who, real->getCardID(), judge.good);
    } else {
        table.broadcastPlayerJudgeAbilityResult(*judge.who, reason.getAbilityID(), judge.good);
    }
    game_.guideStep(RPGGameTriggerEventType::JudgeResult, *judge.who);
    return false;
}

bool StandGameRules::useCard(CardUseStruct& use) {
    // The rage is paid before the card takes effect, and also when use.apply is false and the
    // effect is left out.
    if (use.card->getIsStrength()) {
        game_.resolver().loseRage(*use.from, use.card->getEnhancementCause(), 1);
    }
    if (use.apply) {
        use.card->use(game_, *use.from, use.to);
    }
    return false;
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

bool StandGameRules::aimBash(BashEffectStruct& bash) {
    // A rage bash starts at 2 damage, others at 1. The first event below adds the bonus of
    // addBashBonus, so a strength rage bash with no flags set comes to 3 before skills change it.
    DamageStruct damage{bash.from, bash.to, bash.bash, isKind(bash.bash, RAGEBASH) ? 2 : 1};
    game_.trigger(DamageAmountBySource, bash.from, &damage);
    game_.trigger(DamageAmountForTarget, bash.from, &damage);
    bash.count = damage.amount;
    // Must follow the line that stores the amount, because askForDodges reads bash.count both to
    // ask for dodges and to settle the result.
    game_.trigger(BashDodgeAsked, bash.from, &bash);
    return false;
}

bool StandGameRules::askForDodges(BashEffectStruct& bash) {
    const CardList dodges =
        game_.asker().askForCard(DODGE, *bash.from, *bash.to, bash.bash, bash.count);
    // A placeholder in front stops the step at once: the bash is neither counted in the statistics
    // nor settled here.
    if (!dodges.empty() && dodges.front()->isPlaceholder()) {
        return true;
    }
    if (bash.bash->getIsStrength()) {
        game_.getGameStatData().AddPlayerStrengthCardCount(*bash.from, GameStatData::StrengthBash);
    }
    game_.resolver().bashResult(bash, dodges, bash.count);
    return false;
}

bool StandGameRules::runRescueRound(DyingStruct& dying) {
    GamePlayer& seat = *dying.who;
    // Skills hear the event first and may already have healed the seat. Then nobody is asked and
    // RescueFinished is not fired.
    if (seat.getCurrentHP() > 0) {
        seat.removeFlag(seatflag::kDying);
        return false;
    }
    game_.broadcaster().broadcastPlayerEnterStatus(
        seat, PlayerStatusDying, dying.damage != nullptr ? dying.damage->from : nullptr);
    // Asking begins with the seat after the dying one and ends as soon as health is above zero.
    for (GamePlayer* asked : game_.getAlivePlayersFrom(*seat.getNext())) {
        game_.trigger(RescueAsked, asked, &dying);
        if (seat.getCurrentHP() > 0) {
            break;
        }
    }
    seat.removeFlag(seatflag::kDying);
    seat.addFlag(seatflag::kRescueOver);
    // Fired whether or not the seat was saved; finishRescue looks at its health again to decide.
    game_.trigger(RescueFinished, &seat, &dying);
    return false;
}

bool StandGameRules::mayRescue(const GamePlayer& asked, const DyingStruct& dying) const {
    if (const GamePlayer* source = dying.damage != nullptr ? dying.damage->from : nullptr) {
        // With kSkipDying on the source of the damage nobody may rescue; with kCastTray only the
        // source itself may.
        if (source->hasFlag(seatflag::kSkipDying) ||
            (source->hasFlag(seatflag::kCastTray) && &asked != source)) {
            return false;
        }
    }
    const GamePlayer* current = game_.getCurrent();
    // While the current seat has kDeathSkill, the only rescue left is that seat saving itself.
    return current == nullptr || !current->hasFlag(seatflag::kDeathSkill) ||
           (&asked == current && &asked == dying.who);
}

bool StandGameRules::askForRescue(GamePlayer& asked, DyingStruct& dying) {
    if (!game_.isRescueAllowed()) {
        game_.wait(0.2f);
        return false;
    }
    // One card may not be enough: a seat at -1 needs 2 points to reach 1. Everything is checked
    // again on each pass, since the card just used can change health, flags or the state of the
    // game.
    while (dying.who->getCurrentHP() < 1 && !game_.getIsGameFinished() && mayRescue(asked, dying)) {
        GameCard* card = game_.asker().askForSinglePeach(asked, *dying.who);
        if (card == nullptr) {
            return false;
        }
        ResponsedStruct response{.answer = card, .from = &asked};
        if (dying.damage != nullptr) {
            // Written to the damage that the dying struct points to, so later steps working with
            // that damage see it too.
            dying.damage->givesRage = true;
            response.answered = dying.damage->card;
        }
        game_.trigger(CardResponded, &asked, &response);
        KeptList<SeatList, CardUseStruct> targets;
        targets.push_back(dying.who);
        CardUseStruct use{.card = card, .from = &asked, .to = std::move(targets)};
        game_.resolver().useCard(use);
        // The list was moved into the use above; this takes it back before both go out of scope.
        targets.swap(use.to);
    }
    return false;
}

bool StandGameRules::finishRescue(DyingStruct& dying) {
    // The isAlive check keeps a seat that has already died from being killed a second time.
    if (dying.who->getCurrentHP() < 1 && dying.who->isAlive()) {
        if (dying.damage != nullptr && dying.damage->from != nullptr) {
            dying.damage->from->removeFlag(seatflag::kCastTray);
        }
        game_.resolver().killPlayer(*dying.who, dying.damage);
    }
    game_.broadcaster().broadcastPhaseEndOnPlayingCard(PhaseEndDying);
    return false;
}

bool StandGameRules::bury(GamePlayer& seat, DamageStruct* damage) {
    // Comes before the killer is checked for being alive, which matters when a seat has brought
    // about its own death.
    seat.dead();
    GamePlayer* killer = damage != nullptr ? damage->from : nullptr;
    game_.broadcaster().broadcastPlayerEnterStatus(seat, PlayerStatusDead, killer);
    if (killer != nullptr && killer->isAlive() && game_.hasKillRewards()) {
        rewardAndPunish(*killer, seat);
    }
    game_.trigger(AfterDeath, &seat, damage);
    return false;
}

void StandGameRules::rewardAndPunish(GamePlayer& killer, GamePlayer& victim) {
    // The reward goes to any killer, whatever their role. Only a lord who kills a guard is
    // punished.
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
        return game.isOnlyRoleAlive(GameRoleTraitor) ? GameRoleTraitor : GameRoleIntruder;
    case GameRoleTraitor:
    case GameRoleIntruder:
        // Both sides must be gone: if the last intruder dies while a traitor lives, there is no
        // winner yet.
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
