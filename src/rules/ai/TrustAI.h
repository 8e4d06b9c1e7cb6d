#pragma once

#include "rules/cards/GameCard.h"
#include "rules/game/SeatController.h"

namespace grumbleton {

/// The computer player. A game has one, which watches every seat and decides for those whose
/// controller is the ComputerController. Game thread only.
class TrustAI {
public:
    explicit TrustAI(LocalGame& game) : game_(game) {}

    // What it learns from the table.

    void addTargetTendency(const GamePlayer&, const GamePlayer&) {}
    void aiCalculateScoreOnCard(const CardEffectStruct&) {}
    void setPlayerIdentityIntegral(GamePlayer&, GamePlayer&, int, AttackType) {}
    void recordPlayerCardFlag(GamePlayer&, std::string_view) {}
    void delPlayerCardFlag(GamePlayer&) {}
    void set3v3AiPlayerFire(GamePlayer&) {}

    // The play phase. True when `use` holds a play.

    void setAiLockTarget(GamePlayer&) {}
    bool askPlayerUseSkill(GamePlayer&, CardUseStruct&) { return false; }
    bool askPlayerPlayCard(GamePlayer&, CardUseStruct&) { return false; }
    void CardIsStrength(GamePlayer&, CardUseStruct&) {}

    // Answers. Null or empty declines. Each card given has its enhanced mark set.

    GameCard* askForCard(GamePlayer&, const CardQuestion&) { return nullptr; }
    CardList askForDodges(GamePlayer&, const CardQuestion&) { return {}; }
    GameCard* askForSinglePeach(GamePlayer&, GamePlayer&) { return nullptr; }
    GameCard* askForBluff(GameCard&, GamePlayer&, GamePlayer*) { return nullptr; }
    CardList askForDiscard(GamePlayer&, const DiscardQuestion&) { return {}; }
    CardList askForCardChosen(GamePlayer&, const ChoiceQuestion&) { return {}; }
    GameCard* askForAG(GamePlayer&, const CardList&) { return nullptr; }
    std::optional<SkillAnswer> askForSkillInvoke(GamePlayer&, const SkillQuestion&) { return {}; }

private:
    LocalGame& game_;
};

} // namespace grumbleton
