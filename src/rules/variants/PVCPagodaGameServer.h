#pragma once

#include "model/TowerRecords.h"
#include "rules/variants/GameVariants.h"

namespace grumbleton {

/// The boss of one floor, with the floor's additions already made.
struct TowerFloor {
    int index = 0; ///< From 0.
    HeroId boss = 0;
    std::uint16_t skin = 0;
    int level = 1;
    GameHeroBottomFrameEnumValue frame = GameHeroBottomFrameEnumValue::Ordinary;
    int maxHp = 0;
    int startRage = 0;
    int extraCards = 0;
    IdList skills{};
    bool hasRage = false;
    SkillId rageSkill = 0;
    int rageLevel = 1;
};

/// A floor of the tower: the player's heroes, one after another and with the life they have left,
/// against the floor's boss.
class PVCPagodaGameServer final : public LocalGame {
public:
    using Heroes = std::vector<SingleGameVarezoHeroInfo>;

    /// Throws std::invalid_argument when no hero has life left.
    PVCPagodaGameServer(GameEnvironment environment, TowerFloor floor, Heroes heroes);

    void startGame(int seatCount, GameRole role) override;
    LocalGameType getGameType() const override { return GameTypeTower; }
    bool checkGameOver(GamePlayer& seat, DamageStruct* damage) override;
    bool hasKillRewards() const override { return false; }

private:
    GamePlayer& climber() const { return *getAllPlayers().front(); }
    GamePlayer& boss() const { return *getAllPlayers().back(); }

    void initDrawDeck() override;
    void selectBoss();
    void selectClimber();
    void selectRageSkill() override;
    /// Strikes a fallen hero off the list. Nothing when another can come in.
    std::optional<GameOverType> checkIfGameFinish(const GamePlayer& dead);
    void ChangeHeroOver();
    /// The Beers left in hand are drunk before the result is recorded.
    void PlayerRecoveryHp();
    void endFloor(GameOverType result, const DamageStruct* damage);

    TowerFloor floor_;
    Heroes heroes_; ///< Those still standing.
};

/// The line-up of a tower floor.
struct TowerClimb {
    TowerFloor floor;
    PVCPagodaGameServer::Heroes climbers;
};

/// Its line-up is a TowerClimb; drawn, a floor and a boss of the tables meet three of the account's
/// heroes at full life.
GameVariant towerVariant();

} // namespace grumbleton
