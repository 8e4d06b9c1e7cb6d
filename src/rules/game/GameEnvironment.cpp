#include "rules/game/GameEnvironment.h"

#include <algorithm>

namespace grumbleton {

IdList PlayerProfile::ownedHeroes() const {
    IdList owned;
    owned.reserve(heroes.size());
    for (const auto& [id, hero] : heroes) {
        if (hero.owned) {
            owned.push_back(id);
        }
    }
    return owned;
}

int PlayerProfile::ownedHeroCount() const {
    return static_cast<int>(
        std::ranges::count_if(heroes, [](const auto& entry) { return entry.second.owned; }));
}

} // namespace grumbleton
