#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "data/ShopTable.h"
#include "foundation/Engine.h"

namespace grumbleton {

class GamePlayerBufferSprite;
class ShopFunctionBufferItemSprite;

/// The shop's boost tab: a tile for each boost and membership on sale, and a board with the
/// player's two timed boosts and the time left of each. It counts no time itself: the lobby's
/// minute and a purchase refresh the board's icons.
class GameFunctionBufferLayer : public Layer {
public:
    static constexpr int kIconPriority = -130;

    CREATABLE(GameFunctionBufferLayer);
    /// `tileClicked` is passed the tile that was pressed and released.
    GameFunctionBufferLayer(std::map<std::uint32_t, ShopPurchaseItemInfo*> items,
                            NodeCallback tileClicked)
        : items_(std::move(items)), onTile_(std::move(tileClicked)) {}
    bool init() override;

    /// The board, which the shop drops in when the tab comes.
    Node* getGameFunctionBufferBackgroundPlankSprite() const { return plank_; }
    Node* getGameFunctionBufferContentlayer() const { return content_; }
    const std::vector<ShopFunctionBufferItemSprite*>& tiles() const { return tiles_; }

    /// The board's icon of a timed kind; null for any other.
    GamePlayerBufferSprite* getGameBufferSpriteByGameBufferMarkEnumTypeOnGameFunctionBufferLayer(
        GameBufferMarkEnumType kind) const;
    /// Shows the profile's time of that kind on its icon: the bright picture and the time while it
    /// runs, else the dim one and none. True while it runs.
    bool showTimeLeft(GameBufferMarkEnumType kind);

    void onResponseCurrencyConvertSpriteClickedBeginOnGameFunctionBufferLayer(Node* tile);
    void onResponseCurrencyConvertSpriteClickedEndOnGameFunctionBufferLayer(Node* tile);

private:
    void createAllAlreadyObtainFunctionBufferSprite();
    void onResponseGameFunctionBufferSpriteClickedBeginEvent(Node* icon);
    void onResponseGameFunctionBufferSpriteClickedEndEvent();

    std::map<std::uint32_t, ShopPurchaseItemInfo*> items_;
    NodeCallback onTile_;
    Node* plank_ = nullptr;
    Node* content_ = nullptr;
    std::vector<ShopFunctionBufferItemSprite*> tiles_;
    std::vector<GamePlayerBufferSprite*> icons_;
    WeakRef<Node> tip_;
};

} // namespace grumbleton
