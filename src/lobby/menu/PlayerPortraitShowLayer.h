#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/Engine.h"
#include "model/ShopRecords.h"

namespace grumbleton {

class CountBadge;
class GamePlayerBufferSprite;
class PortraitInfo;
class ShopPurchaseItemInfo;
class ZoomInOutPlusLabelButtonSprite;

/// The top bar's left end: the player's portrait, name, VIP grade, lordship and boosts. It shows
/// the profile as it was when it was last told to.
class PlayerPortraitShowLayer : public Layer {
public:
    CREATABLE(PlayerPortraitShowLayer);
    explicit PlayerPortraitShowLayer(int badgeCount);

    void registClickDelegate(NodeCallback callback) { onPortrait_ = std::move(callback); }
    /// The lordship button is shown once it has something to open.
    void registerPlayerLordShipBtnSpriteClickedDelegate(NodeCallback callback);

    /// Everything but the badge.
    void showProfile();
    void updatePlayerNickName(std::string_view name);
    void updatePlayerImage(const PortraitInfo& portrait);
    void updateMemberAndVipPlayerIcon();
    void updatePlayerLordShipSpriteAndPlayerLordShipLabelBMFont();

    void updateRedCircleLabel(int count);
    void dereaseLargePortraitLabelOnPlayerPortraitShowLayer();

    /// Makes the icons anew: the membership and the boosts that last a time.
    void creatGameBufferSpriteDisplayInterface();
    /// Shows the times of the profile on the icons, and drops those that have run out.
    void updateBoostTimes();
    /// These two add the boost to the profile and show it.
    void updateMainMenuLayerGameBufferSpriteWhenBuySucceedFromShop(
        const ShopPurchaseItemInfo& item);
    void updateMainMenuLayerGameBufferSpriteWhenReceiveGotServerPVP1V1RankModeCurrentAllRewardInfo(
        GameBufferMarkEnumType kind, std::uint16_t amount) {
        showAddedBoost(kind, amount);
    }
    /// Null when there is none.
    GamePlayerBufferSprite* getGameBufferSpriteByGameBufferMarkEnumType(
        GameBufferMarkEnumType kind) const;

    Node* getTopLeftBackSprite() const { return plate_; }
    Node* getCurrentPlayerPortraitBackgroundFlagSprite() const { return flag_; }

private:
    void addFlag(int badgeCount);
    void createLordShipSprite();
    void showAddedBoost(GameBufferMarkEnumType kind, std::uint32_t amount);
    void addBoostIcon(GamePlayerBufferSprite* icon);
    void adjustmentAllGameBufferSpriteCoordinate();
    void showTip(Node* tip);
    void hideTip();

    NodeCallback onPortrait_;
    WeakRef<Sprite> plate_;
    WeakRef<Node> flag_;
    WeakRef<Sprite> portrait_;
    WeakRef<CountBadge> badge_;
    WeakRef<Label> nickname_;
    WeakRef<Sprite> vipPlate_;
    WeakRef<Label> vipLabel_;
    WeakRef<Sprite> lordshipIcon_;
    WeakRef<Label> lordshipLabel_;
    WeakRef<ZoomInOutPlusLabelButtonSprite> lordshipButton_;
    WeakRef<Node> tip_;
    std::vector<WeakRef<GamePlayerBufferSprite>> boosts_;
};

} // namespace grumbleton
