#pragma once

#include "rules/ai/SkillCasts.h"
#include "rules/ai/TargetRanking.h"
#include "rules/cards/GameCard.h"
#include "rules/game/SeatController.h"

namespace grumbleton {

/// The computer player. A game has one, which watches every seat and decides for those whose
/// controller is the ComputerController. It keeps the target ranking and paces the answers; the
/// decisions themselves are in the other files of this folder. Game thread only.
class TrustAI {
public:
    explicit TrustAI(LocalGame& game) : game_(game) {}

    // Team games. These leave human seats alone.

    static void setPlayerAllyInGroup(const SeatList& group);
    static void setPlayerEnemyInGroup(GamePlayer& seat, const SeatList& others);
    /// At the start of its turn, has the computer's team gang up on the weakest opponent.
    void set3v3AiPlayerFire(const GamePlayer& seat);

    // What it learns from the table.

    void addTargetTendency(const GamePlayer& user, const GamePlayer& target) {
        ranking_.addTargetTendency(user, target);
    }
    static void aiCalculateScoreOnCard(const CardEffectStruct& effect);
    /// Counts an act towards `target` as evidence of the actor's side.
    static void setPlayerIdentityIntegral(GamePlayer& actor, const GamePlayer& target, int points,
                                          AttackType type);
    /// Notes that the seat was seen to take a card of that name.
    static void recordPlayerCardFlag(GamePlayer& seat, std::string_view name);
    static void delPlayerCardFlag(GamePlayer& seat);

    // The play phase. True when `use` holds a play.

    void setAiLockTarget(GamePlayer& seat) { ranking_.setAiLockTarget(seat); }
    /// The seat's living friends and foes, kept between the queries that read them.
    const ai::TargetRanking::KeptSides& sidesOf(const GamePlayer& seat) {
        return ranking_.sidesOf(seat);
    }
    const ai::TargetRanking& getRanking() const { return ranking_; }
    /// The play may also be an attack that could not wait for the skill.
    bool askPlayerUseSkill(GamePlayer& seat, CardUseStruct& use);
    bool askPlayerPlayCard(GamePlayer& seat, CardUseStruct& use);
    static void CardIsStrength(GamePlayer& seat, CardUseStruct& use);

    // Answers. Null or empty declines. Each card given has its enhanced mark set.

    GameCard* askForCard(GamePlayer& seat, const CardQuestion& question);
    CardList askForDodges(GamePlayer& seat, const CardQuestion& question);
    GameCard* askForSinglePeach(GamePlayer& saver, GamePlayer& dying);
    GameCard* askForBluff(GameCard& card, GamePlayer& target, GamePlayer* user);
    CardList askForDiscard(GamePlayer& seat, const DiscardQuestion& question);
    CardList askForCardChosen(GamePlayer& chooser, const ChoiceQuestion& question);
    GameCard* askForAG(GamePlayer& seat, const CardList& shown);
    std::optional<SkillAnswer> askForSkillInvoke(GamePlayer& seat, const SkillQuestion& question);

private:
    enum class SkillVerdict { Wait, Use, AttackInstead };

    SkillVerdict AiWhetherIfUseSkill(GamePlayer& seat, CardUseStruct& use) const;

    /// The skills of a seat that have a routine, kept until its skills change.
    struct KeptCastables {
        bool known = false;
        std::uint32_t skillsVersion = 0;
        ai::CastableSkills skills;
    };
    const ai::CastableSkills& castablesOf(const GamePlayer& seat);

    LocalGame& game_;
    ai::TargetRanking ranking_;
    std::array<KeptCastables, kMaxSeats> castables_;
};

} // namespace grumbleton
