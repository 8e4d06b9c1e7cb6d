#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "data/ShopTable.h"
#include "foundation/Engine.h"

namespace grumbleton {

class GamePlayerVIPLevelInfo;
class ShopMemberShipSprite;

/// The shop's VIP tab: a board with the player's VIP level and the way to the next, and one page
/// of privileges for each level, which the arrows turn.
class ShopMemberShipLayer : public Layer {
public:
    static constexpr int kPriority = -131;
    static constexpr int kPreviousTag = 4131;
    static constexpr int kNextTag = 2323;
    static constexpr int kBarTag = 8023;
    static constexpr int kBarNumberTag = 2323;
    /// The lock notes of the privileges; a hero of the first box is kind 6 + its place.
    enum LockKind {
        kSpecialCardUses = 1,
        kCrossStageHeroes,
        kDailyTaskBonus,
        kAcademyBonus,
        kExchangeBonus,
        kFirstVipHero,
        kSecondVipHero,
        kTowerRestructuring
    };

    CREATABLE(ShopMemberShipLayer);
    /// `tileClicked` is passed a pressed membership tile.
    ShopMemberShipLayer(std::map<std::uint32_t, ShopPurchaseItemInfo*> items,
                        NodeCallback tileClicked)
        : items_(std::move(items)), onTile_(std::move(tileClicked)) {}
    bool init() override;

    /// From 1; 0 reads as 1.
    std::uint8_t getPlayerVIPLevelValue() const { return shownLevel_; }
    void setPlayerVIPLevelValue(std::uint8_t level) { shownLevel_ = level; }
    /// The board, which the shop drops in when the tab comes.
    Node* getPlayerVIPInfoBackgroundScale9Sprite() const { return plank_; }
    Node* getPage() const { return page_.get(); }
    const std::vector<Sprite*>& getPageDots() const { return dots_; }

    void updateShopMemberShipLayer();
    void showSpecifiedVIPLevelPrivilegeInfo();
    void onResponseVIPLevelPrivilegeInfoLeftRightBtnSpriteClickedEnd(Node* button);
    /// Redraws the board after the player's VIP level or value changed.
    void updateCurrentVIPValueProgressBar();
    /// The note of a privilege that the shown level lacks: the lowest level that has it.
    Node* getVIPLevelPrivilegeInfoPromptDescriptionNode(int kind) const;

private:
    int levelCount() const;
    std::uint8_t pageLevel() const { return shownLevel_ == 0 ? 1 : shownLevel_; }
    void addBoard();
    void addBar();
    void addArrows();
    void addDots();
    void shopVIPValueProgressTimerValueUpdateAnimationCallback();
    void onResponseGameVIPValueProgressBarClickedBeginShowTip(Node* bar);
    void onResponseGameGameVIPValueProgressBarClickedBeginRemoveTip();
    void onResponseShopMemberShipLayerHeroTipInfoClickedBegin(Node* button);
    void onResponseShopMemberShipLayerHeroTipInfoClickedEnd();

    std::map<std::uint32_t, ShopPurchaseItemInfo*> items_;
    NodeCallback onTile_;
    std::uint8_t shownLevel_ = 1;
    Sprite* plank_ = nullptr;
    Node* levelPlate_ = nullptr;
    ProgressTimer* bar_ = nullptr;
    WeakRef<Node> page_;
    std::vector<Sprite*> dots_;
    WeakRef<Node> barTip_;
    WeakRef<Node> heroTip_;
};

} // namespace grumbleton
