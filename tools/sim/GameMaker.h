#pragma once

#include <array>
#include <map>
#include <mutex>
#include <string>

#include "rules/game/LocalGame.h"

namespace grumbleton {

class GameTables;

/// Makes games on the real data, each with an account and a line-up that follow from its seed.
class GameMaker {
public:
    /// The names that the command line knows the variants by.
    static const std::map<std::string, LocalGameType>& variants();

    /// Borrows the tables, which must be loaded. `taskFile` is for story games. With a `heroLevel`
    /// of 0 a story game gets a new account, and any other game heroes of all levels.
    GameMaker(const GameTables& tables, LocalGameType type, std::string taskFile, int heroLevel);

    /// Fills in the tables, the profile and the seed. Throws std::invalid_argument for a bad task.
    std::unique_ptr<LocalGame> make(std::uint32_t seed, GameEnvironment environment) const;
    /// Tower games are then played on a floor from `first` to `last`, counted from 1, against that
    /// floor's own boss.
    void setTowerFloors(int first, int last);
    int seatCount() const;

private:
    std::shared_ptr<const PlayerProfile> account(GameRandom& random) const;
    /// Gives the veteran's heroes their levels and what those levels earn.
    void makeVeteran(GameRandom& random) const;

    const GameTables& tables_;
    LocalGameType type_;
    std::string taskFile_;
    int heroLevel_;
    int firstTowerFloor_ = 0; ///< 0 for any floor and any boss.
    int lastTowerFloor_ = 0;
    std::shared_ptr<const RuleTables> rules_;
    PlayerProfile newAccount_;
    /// What each hero of the new account earns at each level, from 0 to the top one, in the order
    /// of its heroes, with every rage skill that the level unlocks bought.
    using Earned = std::array<ComputerHeroRules, 31>;
    std::vector<Earned> earnedByLevel_;
    /// The last veteran's account, made again in place once no game holds it: a veteran's account
    /// differs from game to game only in what `makeVeteran` sets.
    mutable std::shared_ptr<PlayerProfile> veteran_;
    /// The veteran's heroes, in the order of the new account's.
    mutable std::vector<HeroProfile*> veteranHeroes_;
    mutable std::mutex veteranMutex_;
};

} // namespace grumbleton
