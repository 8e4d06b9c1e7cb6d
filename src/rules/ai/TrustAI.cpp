/*
 * Paces the computer's answers and passes them on: most of the ask methods wait a moment, then
 * return what a function of the ai namespace decides. In the play phase, the skill pass and the
 * card pass write the chosen play into the caller's CardUseStruct and read the shared ranking, so
 * setAiLockTarget has to run for the seat beforehand. The static methods keep what is learned on
 * the seats themselves, as points for the side they seem to be on and as flags for cards they were
 * seen to take.
 */
#include "rules/ai/TrustAI.h"

#include <bit>
#include <utility>

#include "rules/ai/CardAnswers.h"
#include "rules/ai/CardCondition.h"
#include "rules/ai/CardPlayer.h"
#include "rules/ai/Enhancement.h"
#include "rules/ai/SkillAnswers.h"
#include "rules/ai/SkillCasts.h"
#include "rules/game/LocalGame.h"
#include "rules/game/SmallList.h"
#include "rules/skills/GameSkill.h"

namespace grumbleton {
namespace {

// Pauses, in seconds, that let the table show a question before it is answered.
constexpr float kPlayPause = 0.3f;
constexpr float kRescuePause = 0.35f;
constexpr float kAnswerPause = 0.7f;
constexpr float kCardAnswerPause = 0.75f;
constexpr float kFirstPickPause = 1.5f;

/// Acts towards the lord weigh this much more as evidence.
constexpr int kLordPoints = 20;

// The computer's team in the 3v3 battle, and the quick-chat lines it uses.
constexpr int kTeamLeaderSeat = 4;
// set3v3AiPlayerFire takes the first entry as the lowest seat number of the computer's team, so
// the smallest has to stay in front.
constexpr std::array kTeamMateSeats{3, 5};
constexpr int kChatFocusFire = 12;
constexpr int kChatAcknowledge = 13;
constexpr int kChatKind = 1;

// Two names may share a flag, as both kinds of Bash do here. The last two entries go by the flag's
// own name, for knowledge that no single card stands for. A name that is not listed records
// nothing.
constexpr std::pair<std::string_view, seatflag::SeatFlag> kFlagOfName[]{
    {"BashCard", seatflag::kKnownBash},
    {"RageBashCard", seatflag::kKnownBash},
    {"DodgeCard", seatflag::kKnownDodge},
    {"BeerCard", seatflag::kKnownBeer},
    {"BluffCard", seatflag::kKnownBluff},
    {seatflag::kKnownNoDodge.name, seatflag::kKnownNoDodge},
    {seatflag::kKnownNoBash.name, seatflag::kKnownNoBash},
};

/// The foes at one life whose death would decide the game for this seat, the most pressing first.
TableSeats decisiveTargets(const GamePlayer& seat) {
    // Without a seat at one life there is no foe at one life, and the foes need not be sorted out.
    if (std::ranges::none_of(seat.getLocalGame().getAllPlayers(), [&](const GamePlayer* other) {
            return other != &seat && other->isAlive() && other->getCurrentHP() == 1;
        })) {
        return {};
    }
    const TableSeats weak = ai::getAiOneLifeEnemy(seat);
    const ai::Survivors alive(seat.getLocalGame());
    const GameRole role = seat.getRole();
    TableSeats targets;
    // Adds one seat at most: the first in the order of `weak` whose role, as guessed from this
    // seat's own role, is the one asked for. A role that nobody is taken for adds nothing.
    const auto addFirstTakenFor = [&](GameRole guess) {
        const auto found = std::ranges::find_if(weak, [&](const GamePlayer* other) {
            return other->isAlive() && other->getGuessRole(role) == guess;
        });
        if (found != weak.end()) {
            targets.push_back(*found);
        }
    };
    // An intruder goes for the lord at any time. A traitor does so only when no guard and no
    // intruder is left, for until then the lord's death would not be its win.
    if (role == GameRoleIntruder ||
        (role == GameRoleTraitor && alive.guards + alive.intruders == 0)) {
        addFirstTakenFor(GameRoleLord);
    }
    // With two intruders alive, one death settles nothing, so this waits for the last. A traitor
    // is left out.
    if (role != GameRoleTraitor && alive.intruders == 1) {
        addFirstTakenFor(GameRoleIntruder);
    }
    return targets;
}

/// Hands the cast's targets over to `use`.
bool castSkill(GamePlayer& seat, const GameSkill& skill, ai::SkillCast& cast, CardUseStruct& use) {
    const std::span<GamePlayer* const> targets(cast.targets);
    // A null card leaves `use` untouched, and askPlayerUseSkill can go on to the next skill with
    // it.
    GameCard* card = seat.makeSkillCard(skill.getSkillID(), cast.cards, targets, cast.enhanced);
    if (card == nullptr) {
        return false;
    }
    // Into the room that the play keeps for its targets.
    SeatList room = std::move(use.to);
    room.assign(targets.begin(), targets.end());
    // This replaces the whole struct, and fields not named here fall back to their defaults. The
    // target list therefore had to be moved out first and comes back with its memory.
    use = {.card = card, .from = &seat, .to = std::move(room)};
    // Written only once the card exists, so that a cast that came to nothing leaves no trace in
    // the seat's history.
    seat.addSkillHistory(skill.objectName());
    seat.addHistory(seatflag::kOperationCard);
    return true;
}

} // namespace

void TrustAI::setPlayerAllyInGroup(const SeatList& group) {
    for (GamePlayer* seat : group) {
        // The cast gives null for a human seat, which is passed over. Each computer seat gets the
        // whole group, itself included.
        if (auto* computer = dynamic_cast<AIPlayer*>(seat)) {
            computer->setMyAlly(group);
        }
    }
}

void TrustAI::setPlayerEnemyInGroup(GamePlayer& seat, const SeatList& others) {
    if (auto* computer = dynamic_cast<AIPlayer*>(&seat)) {
        computer->setMyEnemy(others);
    }
}

void TrustAI::set3v3AiPlayerFire(const GamePlayer& seat) {
    if (!seat.isAI() || seat.getSeatNum() < kTeamMateSeats.front()) {
        return;
    }
    const SeatList mates = ai::seatsWhere(game_.getAlivePlayers(), [](const GamePlayer& other) {
        return listContains(kTeamMateSeats, other.getSeatNum());
    });
    // The enemies are those of the leader's seat, whichever teammate is about to play, so that the
    // team settles on one target from one point of view.
    GamePlayer* target =
        ai::getAiTargetForMinLife(ai::getAiEnemy(*game_.findPlayerAsSeatNum(kTeamLeaderSeat)));
    // A target that already carries the mark ends it here, so the chat lines are not repeated at
    // every turn of the team.
    if (mates.empty() || target == nullptr || target->isAiFireTarget()) {
        return;
    }
    target->setAiFireTarget(true);
    Broadcaster& table = game_.broadcaster();
    table.broadcastOtherPlayerSpecifiedChatInfoGotEvent(kChatFocusFire, target->getSeatNum(),
                                                        kTeamLeaderSeat, kChatKind);
    for (const GamePlayer* mate : mates) {
        table.broadcastOtherPlayerSpecifiedChatInfoGotEvent(kChatAcknowledge, mate->getSeatNum(),
                                                            mate->getSeatNum(), kChatKind);
    }
}

void TrustAI::aiCalculateScoreOnCard(const CardEffectStruct& effect) {
    // A card with a score of zero or less says nothing about sides and is not counted. For the
    // others, both seats of the effect must be set.
    if (const int score = effect.card->getCardAiScore(); score > 0) {
        setPlayerIdentityIntegral(*effect.from, *effect.to, score,
                                  effect.card->getCardAiAttackType());
    }
}

void TrustAI::setPlayerIdentityIntegral(GamePlayer& actor, const GamePlayer& target, int points,
                                        AttackType type) {
    // A card on oneself shows nothing: asked first, so that no guess is made for it.
    if (&actor == &target) {
        return;
    }
    // The guess is made from the actor's role, not from that of whoever is watching. An act
    // towards a seat taken for a traitor, or for nothing yet, cannot be read as help or harm to
    // either side.
    const GameRole guess = target.getGuessRole(actor.getRole());
    if (guess == GameRoleTraitor || guess == GameRoleNone) {
        return;
    }
    // Only a card marked ByRelation depends on how the two stand to each other. Every other type
    // settles by itself whether the act is friendly.
    const bool friendly =
        type == AttackType::ByRelation ? ai::isFriend(actor, target) : type == AttackType::Friendly;
    const int evidence = points + ai::pointsIf(guess == GameRoleLord, kLordPoints);
    // Helping an intruder and harming anyone else both count as drunk points; the two opposite
    // cases count as bouncer points. A hostile act of 10 points on a seat taken for the lord gives
    // false == false, so the actor gets 10 + 20 = 30 drunk points.
    if (friendly == (guess == GameRoleIntruder)) {
        actor.addDrunkPoint(evidence);
    } else {
        actor.addBouncerPoint(evidence);
    }
}

void TrustAI::recordPlayerCardFlag(GamePlayer& seat, std::string_view name) {
    for (const auto& [seen, flag] : kFlagOfName) {
        if (seen == name) {
            seat.addFlag(flag);
        }
    }
}

void TrustAI::delPlayerCardFlag(GamePlayer& seat) {
    // Asked at every card that a seat draws, which most often holds no flag at all.
    if (seat.holdsNoFlag()) {
        return;
    }
    // A flag added to kFlagOfName must be in kKnowledgeFlags too, or it would stay on the seat
    // after this loop.
    for (const seatflag::SeatFlag flag : seatflag::kKnowledgeFlags) {
        seat.removeFlag(flag);
    }
}

TrustAI::SkillVerdict TrustAI::AiWhetherIfUseSkill(GamePlayer& seat, CardUseStruct& use) const {
    // The extra cards come before any skill. While the seat holds this card every skill gets Wait,
    // and askPlayerUseSkill ends with false.
    if (ai::holds(seat, BUYONEGETONE)) {
        return SkillVerdict::Wait;
    }
    for (const GamePlayer* target : decisiveTargets(seat)) {
        // The test also fills `use` with the attack it finds. AttackInstead thus means that the
        // play is ready, and the caller must not write over it.
        if (ai::CardPlayer(seat, ranking_, use).AiIfPlayerCanFatBeatTarget(*target)) {
            return SkillVerdict::AttackInstead;
        }
    }
    return SkillVerdict::Use;
}

const ai::CastableSkills& TrustAI::castablesOf(const GamePlayer& seat) {
    // The entry is found by seat number, and `at` throws for one outside the table.
    KeptCastables& kept = castables_.at(static_cast<std::size_t>(seat.getSeatNum()));
    // The version alone would not do: a fresh entry has version 0, which could equal that of a
    // seat whose skills were never listed.
    if (!kept.known || kept.skillsVersion != seat.skillsVersion()) {
        kept.skills.reset(0);
        ai::castableSkills(seat.getSkillList(), kept.skills);
        kept.known = true;
        kept.skillsVersion = seat.skillsVersion();
    }
    return kept.skills;
}

bool TrustAI::askPlayerUseSkill(GamePlayer& seat, CardUseStruct& use) {
    // Making a card can cost the seat its hero, but the kept list changes only at the next ask.
    const ai::CastableSkills& skills = castablesOf(seat);
    // The order of the list is the order of preference: the first skill that yields a play ends
    // the search.
    for (const auto& [skill, routine] : skills) {
        // The list may be older than this moment, so the holder is compared again before the skill
        // is used.
        if (skill->getHolder() != &seat || !skill->isMeetTheConditions(seat)) {
            continue;
        }
        const SkillVerdict verdict = AiWhetherIfUseSkill(seat, use);
        if (verdict == SkillVerdict::AttackInstead) {
            return true;
        }
        if (verdict == SkillVerdict::Wait ||
            (routine->oncePerTurn && seat.getSkillHistory(routine->skill) > 0)) {
            continue;
        }
        // A routine that finds no good use gives an empty optional. That, like a card that cannot
        // be made, moves on to the next skill.
        std::optional<ai::SkillCast> cast = routine->decide(seat, ranking_);
        if (cast && castSkill(seat, *skill, *cast, use)) {
            return true;
        }
    }
    return false;
}

bool TrustAI::askPlayerPlayCard(GamePlayer& seat, CardUseStruct& use) {
    // The skill pass has no pause of its own; only this one does.
    game_.wait(kPlayPause);
    return ai::CardPlayer(seat, ranking_, use).askPlayerPlayCard();
}

void TrustAI::CardIsStrength(GamePlayer& seat, CardUseStruct& use) {
    ai::CardIsStrength(seat, use);
}

GameCard* TrustAI::askForCard(GamePlayer& seat, const CardQuestion& question) {
    game_.wait(kCardAnswerPause);
    // Here the seat may give any card, and giving none costs it a damage, so the choice has its
    // own function. The two pauses add up to 0.75 + 0.7 = 1.45 seconds.
    if (isKind(question.cause, ROB)) {
        game_.wait(kAnswerPause);
        return ai::askForCardForRobCard(seat);
    }
    return ai::askForCard(seat, question);
}

CardList TrustAI::askForDodges(GamePlayer& seat, const CardQuestion& question) {
    game_.wait(kAnswerPause);
    return ai::askForDodges(seat, question);
}

GameCard* TrustAI::askForSinglePeach(GamePlayer& saver, GamePlayer& dying) {
    game_.wait(kRescuePause);
    return ai::askForSinglePeach(saver, dying);
}

GameCard* TrustAI::askForBluff(GameCard& card, GamePlayer& target, GamePlayer* user) {
    game_.wait(kAnswerPause);
    return ai::askForBluff(card, target, user);
}

CardList TrustAI::askForDiscard(GamePlayer& seat, const DiscardQuestion& question) {
    game_.wait(kAnswerPause);
    return ai::askForDiscard(seat, question);
}

CardList TrustAI::askForCardChosen(GamePlayer& chooser, const ChoiceQuestion& question) {
    game_.wait(kAnswerPause);
    return ai::askForCardChosen(chooser, question);
}

GameCard* TrustAI::askForAG(GamePlayer& seat, const CardList& shown) {
    // The first pick, while a card lies for each living seat: counted, not listed.
    if (std::cmp_equal(shown.size(), std::popcount(game_.livingPlaces()))) {
        // With five living seats and five cards shown, the answer takes 1.5 + 0.7 = 2.2 seconds.
        // Once a card is gone, four no longer equals five and only the 0.7 remain.
        game_.wait(kFirstPickPause);
    }
    game_.wait(kAnswerPause);
    return ai::GetAiMaxWeightForCardList(seat, shown);
}

std::optional<SkillAnswer> TrustAI::askForSkillInvoke(GamePlayer& seat,
                                                      const SkillQuestion& question) {
    game_.wait(kAnswerPause);
    // The ranking is the one last made by setAiLockTarget, which may have been for another seat
    // than the one asked here.
    return ai::askForSkillInvoke(seat, question, ranking_);
}

} // namespace grumbleton
