#pragma once

#include "rules/variants/GameVariants.h"

namespace grumbleton {

/// One side's heroes in a duel.
class PVC1V1PlayerInfo {
public:
    /// The heroes not yet dead, the one in play included, in the order picked.
    const IdList& getPreHeroIDList() const { return lineUp_; }
    const IdList& getDeadHeroIDList() const { return dead_; }
    void addOnePreHero(HeroId hero);
    void deadOneHero(HeroId hero);

private:
    IdList lineUp_;
    IdList dead_;
};

/// The duel: two seats draft four heroes each and play them one after another until a side has
/// none.
class PVC1V1GameServer final : public LocalGame {
public:
    using LocalGame::LocalGame;

    void startGame(int seatCount, GameRole role) override;
    LocalGameType getGameType() const override { return GameTypeDuel; }
    bool checkGameOver(GamePlayer& seat, DamageStruct* damage) override;
    void endTurnIfHeroChanged(GamePlayer& seat, GamePlayer* firstTarget) override;
    bool hasKillRewards() const override { return false; }

    const PVC1V1PlayerInfo& getSide(const GamePlayer& seat) const;
    GamePlayer& getBouncer() const { return *findPlayerWithRole(GameRoleGuard); }
    /// The seat that moves first.
    GamePlayer& getDrunk() const { return *findPlayerWithRole(GameRoleIntruder); }

private:
    void initDrawDeck() override;
    void assignRole();
    void selectPreGenerals();
    IdList draftListFor(const GamePlayer& seat, IdList& pool, const IdList& whole) const;
    void askForPlayerSelectPreHero(GamePlayer& seat, IdList& offered);
    void selectGeneral();
    void selectGeneralForPlayer(GamePlayer& seat);
    void selectRageSkill() override;
    /// For a hero who comes in mid-game. The computer's gets no rage skill.
    void selectRageAbilityForPlayer(GamePlayer& seat);
    void changeGeneral(GamePlayer& seat);
    void announceWinner(GameRole winner) override;
    PVC1V1PlayerInfo& sideOf(const GamePlayer& seat);

    std::array<PVC1V1PlayerInfo, 2> sides_;
};

/// Needs no line-up.
GameVariant duelVariant();

} // namespace grumbleton
