/*
 * Holds the list of game variants and makes a game by looking up its type there and calling the
 * maker of the variant found.
 */
#include "rules/variants/GameVariants.h"

#include <stdexcept>

#include "rules/variants/PVC1V1GameServer.h"
#include "rules/variants/PVC3v3GameServer.h"
#include "rules/variants/PVCPagodaGameServer.h"
#include "rules/variants/PracticeGames.h"
#include "rules/variants/RPGGame.h"

namespace grumbleton {

const std::vector<GameVariant>& gameVariants() {
    // Built at the first call and kept until the program ends, so the pointers from
    // `findGameVariant` stay valid.
    static const std::vector<GameVariant> all{
        standardPracticeVariant<GameTypeFiveStandard>("standard5", 5),
        standardPracticeVariant<GameTypeEightStandard>("standard8", 8),
        ragePracticeVariant<GameTypeFiveRage>("rage5", 5),
        ragePracticeVariant<GameTypeEightRage>("rage8", 8),
        duelVariant(),
        towerVariant(),
        threeVsThreeVariant(),
        storyVariant(),
    };
    return all;
}

const GameVariant* findGameVariant(LocalGameType type) {
    const auto& all = gameVariants();
    const auto found = std::ranges::find(all, type, &GameVariant::type);
    // If two variants had the same type, the earlier in the list would be found.
    return found != all.end() ? &*found : nullptr;
}

std::unique_ptr<LocalGame> makeGame(LocalGameType type, GameEnvironment environment,
                                    const std::any& lineUp) {
    const GameVariant* variant = findGameVariant(type);
    if (variant == nullptr) {
        throw std::invalid_argument("no variant plays that type of game");
    }
    return variant->make(std::move(environment), lineUp);
}

IdList shuffledHeroes(const PlayerProfile& account, GameRandom& random) {
    // A list of its own, so shuffling leaves the account's order alone.
    IdList heroes = account.ownedHeroes();
    random.shuffle(heroes);
    return heroes;
}

} // namespace grumbleton
