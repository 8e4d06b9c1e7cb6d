#pragma once

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "rules/game/LocalGame.h"

namespace grumbleton {

class GameTables;

/// One kind of game. The client, the simulator and the server all make their games through these.
///
/// A new variant is a file of its own in this folder that defines its `GameVariant`, and one line
/// in `gameVariants()`.
struct GameVariant {
    using Make = std::function<std::unique_ptr<LocalGame>(GameEnvironment, const std::any&)>;
    using Draw = std::function<std::any(const GameTables&, const PlayerProfile&, GameRandom&)>;

    std::string_view name; ///< As the simulator's command line knows it; empty for none.
    LocalGameType type = GameTypeBase;
    int seatCount = 5; ///< What `startGame` is given; variants with fixed seats ignore it.
    /// Builds the game. The line-up is what the mode chose beyond the environment, of the type
    /// that the variant's header names; throws std::invalid_argument when it does not suit.
    Make make;
    /// A line-up that follows from the tables, the account and the chance, for a game that nobody
    /// chose; null for a variant that needs none or that the simulator does not draw.
    Draw drawLineUp{};
};

/// Every variant, in the order of their registration.
const std::vector<GameVariant>& gameVariants();
/// Null for a type that no variant plays.
const GameVariant* findGameVariant(LocalGameType type);

/// Builds a game of that type. Throws std::invalid_argument for an unknown type, or a line-up that
/// does not suit it.
std::unique_ptr<LocalGame> makeGame(LocalGameType type, GameEnvironment environment,
                                    const std::any& lineUp = {});

/// The account's heroes in an order of chance, for drawing line-ups.
IdList shuffledHeroes(const PlayerProfile& account, GameRandom& random);

/// The line-up of the variant's own type; throws std::invalid_argument for any other.
template <class LineUp>
const LineUp& lineUpOf(const std::any& lineUp) {
    const auto* found = std::any_cast<LineUp>(&lineUp);
    if (found == nullptr) {
        throw std::invalid_argument("the game is given a line-up of another variant");
    }
    return *found;
}

} // namespace grumbleton
