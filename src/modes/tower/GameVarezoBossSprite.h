#pragma once

#include <cstdint>
#include <string>

#include "foundation/Engine.h"

namespace grumbleton {

class ZoomInOutButtonSprite;

/// One floor of the tower's column: its band, its boss on a niche, whether it is passed or next,
/// its number, its rewards, the supplies that its win offers and, during the tower promotion, the
/// multiplier of its reward. Its owner registers what the two buttons do.
class GameVarezoBossSprite : public Sprite {
public:
    /// The floor numbers that stand for the top and the base of the tower.
    static constexpr std::uint8_t kTop = 254;
    static constexpr std::uint8_t kBase = 255;

    CREATABLE(GameVarezoBossSprite);
    /// `floor` from 1, or kTop or kBase.
    explicit GameVarezoBossSprite(std::uint8_t floor);
    bool init() override;

    static std::string getCurrentGameVarezoBossSpriteBackgroundImageName(std::uint8_t floor);
    /// A heal's icon, or the special card's reward icon.
    static std::string getSupplyImageNameBySpecifiedSupplyID(std::uint16_t supplyID);

    /// Its tag is the boss's id, its z order the floor's index.
    ZoomInOutButtonSprite* getCurrentGameVarezoBossSprite() const { return boss_.get(); }
    /// Null when the floor offers no supply. Its tag is the floor.
    ZoomInOutButtonSprite* getSupplyBackgroundSprite() const { return supplies_.get(); }

private:
    void addSupplies();
    void addBoss(bool isCurrent, bool isPassed);
    void addRewards(bool isCurrent);
    void addPromotion();

    std::uint8_t floor_;
    WeakRef<ZoomInOutButtonSprite> boss_;
    WeakRef<ZoomInOutButtonSprite> supplies_;
};

} // namespace grumbleton
