#pragma once

#include "foundation/dialogs/DialogLayer.h"
#include "foundation/touch/TouchSprite.h"

namespace grumbleton {

class ExtScrollView;
class GameBtnSpriteEffect;
class GameUiTip;
class LordshipLevelRewardInfo;

/// A bonus icon on the chain of levels. It lets the view be dragged from it.
class ScrollviewUpsideResponseSprite : public GraySprite {
public:
    static constexpr int kPriority = -251;

    static ScrollviewUpsideResponseSprite* createWithSpriteFrame(SpriteFrame* frame, int priority,
                                                                 bool swallow);
    CREATABLE(ScrollviewUpsideResponseSprite);
    using GraySprite::GraySprite;
    void onTouchEnded(const Touch& touch) override;

    /// How far the last release was from where the touch began.
    float getMovedDistanceValue() const { return movedDistance_; }

private:
    float movedDistance_ = 0;
};

/// Every lordship level as a chain of tiles, each with the bonuses that hang from it, and the
/// total that the player's level has reached.
class LordshipLevelDetailInfoLayer : public DialogLayer {
public:
    static constexpr int kPriority = -250;
    /// The key under which the lobby remembers that the player has seen the page.
    static constexpr const char* kSeenKey = "LordshipLevelDetailInfoLayerSeeFlag";

    CREATABLE(LordshipLevelDetailInfoLayer);
    LordshipLevelDetailInfoLayer() : DialogLayer(kPriority) {}
    bool init() override;

    /// Just before the page goes, so that the owner can drop its backdrop.
    void setOnGone(Callback<> onGone) { onGone_ = std::move(onGone); }
    void playAnimiateWhenCloseCurrentLayer() override;

    ExtScrollView* getScrollView() const { return scroll_; }
    Node* getTile(int index) const;
    Node* getReturnButton() const;
    Node* getTotalsBar() const { return totals_; }
    Node* getBonusTip() const { return bonusTip_; }

private:
    void addTitle();
    Node* addTiles();
    void addTile(Node* content, int index, const LordshipLevelRewardInfo& level, bool reached);
    void createSingleRewardInfoSprite(Node* tile, int index, std::uint8_t kind, std::uint16_t value,
                                      float chainY, bool reached);
    void addTotals();
    void addEdgeShades();
    void addButtons();
    void playOpening();
    void onBonusPressed(Node* icon);
    void onBonusReleased(Node* icon);
    void onInfoPressed(Node* button);
    void onInfoReleased(Node* button);
    void onResponseReturnBtnSpriteClicked(Node* button);

    WeakRef<Node> title_;
    WeakRef<ExtScrollView> scroll_;
    WeakRef<Node> content_;
    WeakRef<GameBtnSpriteEffect> return_;
    WeakRef<Sprite> totals_;
    WeakRef<Node> bonusTip_;
    WeakRef<GameUiTip> infoTip_;
    Callback<> onGone_;
    bool leaving_ = false;
};

} // namespace grumbleton
