#pragma once

#include <functional>

#include "data/HeroLevelTable.h"
#include "foundation/dialogs/DialogLayer.h"

namespace grumbleton {

/// The manual's page of one hero, as far as the hero upgrade needs to know it.
class HeroPage : public DialogLayer {
public:
    using Unlocks = ArrayList<GameSingleHeroSingleLevelUnlockInfo>;

    struct Buttons {
        NodeCallback close;
        NodeCallback changeSkin;
        NodeCallback buySkin;
        NodeCallback enterShop;
        NodeCallback talentsBuy;
    };
    using Factory = std::function<HeroPage*(std::uint16_t heroId, const Unlocks& fresh,
                                            bool showsShopButton, Buttons)>;

    /// Empty until the manual supplies its page.
    static Factory& factory() {
        static Factory installed;
        return installed;
    }

    using DialogLayer::DialogLayer;

    /// The fresh unlocks that the player has not looked at yet.
    virtual Unlocks getHeroLevelUnlockInfoArrayList() const = 0;
};

} // namespace grumbleton
