#pragma once

#include "data/HeroLevelTable.h"
#include "foundation/Engine.h"

namespace grumbleton {

/// The icon of one thing that a hero's new level unlocks. It glows, veiled, until it is revealed.
class UnlockIcon : public Sprite {
public:
    CREATABLE(UnlockIcon);
    explicit UnlockIcon(const GameSingleHeroSingleLevelUnlockInfo& unlock);

    void reveal();

private:
    bool isEnhancedCard_;
};

} // namespace grumbleton
