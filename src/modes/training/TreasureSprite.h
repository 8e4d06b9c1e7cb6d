#pragma once

#include <string>

#include "data/DojoTable.h"
#include "foundation/touch/TouchSprite.h"

namespace grumbleton {

class ZoomInOutButtonSprite;

enum class TreasureSpriteType { Scroll = 0, Chest = 1 };

/// One stop of a treasure board: a scroll, or the chest at the end of the page. Pressed, its tip
/// button shows what the hero says; before it is reached its bottom shows the distance to go.
class TreasureSprite : public TouchSprite {
public:
    static constexpr int kBottomTag = 256;
    static constexpr int kTipTag = 257;
    static constexpr int kFrameTag = 261;
    static constexpr int kHeroTag = 276;
    static constexpr int kGlowTag = 277;

    CREATABLE(TreasureSprite);
    TreasureSprite(int nodeDistance, TreasureSpriteType type, AITrainAwardItem item,
                   int playerDistance);
    bool init() override;

    int getNodeDistance() const { return nodeDistance_; }
    TreasureSpriteType getTreasureType() const { return type_; }
    const AITrainAwardItem& getTreasureItemInfo() const { return item_; }
    bool isReached() const { return playerDistance_ >= nodeDistance_; }

    /// Opens as the runner passes.
    void showUnLockAni();
    /// Brings the tip button in, which from then on tells the hero's words.
    void showTextTip(bool animated);
    /// The picture that flies out of the chest at that distance; empty for none.
    std::string getGiftFileName() const;
    static std::string giftFileName(int nodeDistance);

    ZoomInOutButtonSprite* getBottomButton() const { return bottom_.get(); }
    ZoomInOutButtonSprite* getTipButton() const { return tip_.get(); }

private:
    void showDialogue();
    void showDistanceBox();
    void hideFrame();
    float boardX() const;

    int nodeDistance_;
    TreasureSpriteType type_;
    AITrainAwardItem item_;
    int playerDistance_;
    WeakRef<ZoomInOutButtonSprite> bottom_;
    WeakRef<ZoomInOutButtonSprite> tip_;
};

} // namespace grumbleton
