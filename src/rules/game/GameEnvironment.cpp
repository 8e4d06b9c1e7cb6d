#include "rules/game/GameEnvironment.h"

namespace grumbleton {

IdList PlayerProfile::ownedHeroes() const {
    IdList owned;
    for (const auto& [id, hero] : heroes) {
        if (hero.owned) {
            owned.push_back(id);
        }
    }
    return owned;
}

} // namespace grumbleton
