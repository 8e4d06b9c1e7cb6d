#pragma once

#include "model/Asynchronous3V3Records.h"
#include "rules/variants/GameVariants.h"

namespace grumbleton {

/// The battle of two stored teams. The player plays the middle hero of its own; the side whose
/// middle hero dies has lost.
class PVC3v3GameServer final : public LocalGame {
public:
    using Team = ArrayList<Game3V3ModeSingleHeroInfo>;

    /// Throws std::invalid_argument unless each team has three heroes in slots 1 to 3.
    PVC3v3GameServer(GameEnvironment environment, const Team& own, const Team& opponent);

    void startGame(int seatCount, GameRole role) override;
    LocalGameType getGameType() const override { return GameTypeThreeVsThree; }
    bool checkGameOver(GamePlayer& seat, DamageStruct* damage) override;
    bool hasKillRewards() const override { return false; }
    bool isRoleShown(const GamePlayer&) const override { return true; }

private:
    void addTeam(const Team& team);
    const Game3V3ModeSingleHeroInfo& recordOf(const GamePlayer& seat) const;
    void initPlayers();
    void selectGeneral();
    void selectRageSkill() override;
    void selectStartCard();
    /// Nothing while both middle heroes live.
    std::optional<GameOverType> checkIfGameFinish() const;

    Team records_; ///< In seat order.
};

/// The line-up of a 3v3 battle.
struct TeamLineUp {
    PVC3v3GameServer::Team own;
    PVC3v3GameServer::Team opponent;
};

/// Its line-up is a TeamLineUp; drawn, both teams come from the account's heroes.
GameVariant threeVsThreeVariant();

} // namespace grumbleton
