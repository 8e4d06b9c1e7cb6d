#pragma once

#include <vector>

#include "foundation/Engine.h"

namespace grumbleton {

class GameBtnSpriteEffect;

/// The shop's first page: a tile for each thing it sells, and two that are still to come.
class ShopMainMenuLayer : public Layer {
public:
    /// What a tile leads to.
    enum class Tile {
        None = 0,
        SpecialCards = 1,
        Membership = 2,
        Heroes = 3,
        Ornament = 4,
        Boosts = 5
    };
    static constexpr int kPriority = -132;
    /// One tile of the menu.
    struct Row;

    CREATABLE(ShopMainMenuLayer);
    /// `clicked` is passed the menu after a press on a tile that can be pressed.
    explicit ShopMainMenuLayer(NodeCallback clicked) : onClick_(std::move(clicked)) {}
    bool init() override;

    Tile getClickedButtonType() const { return clicked_; }
    void setGameShopMenuBtnSpriteIsCanTouch(bool touchable);
    /// Null for a kind without a tile, and for the ornaments.
    GameBtnSpriteEffect* tile(Tile kind) const;

private:
    struct Placed {
        Tile kind;
        GameBtnSpriteEffect* button;
    };

    void addTile(const Row& row);
    void onTileClicked(Tile kind);

    NodeCallback onClick_;
    Tile clicked_ = Tile::None;
    std::vector<Placed> pressable_;
};

} // namespace grumbleton
