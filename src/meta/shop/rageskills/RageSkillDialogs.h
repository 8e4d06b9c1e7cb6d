#pragma once

#include <cstdint>
#include <functional>

#include "foundation/dialogs/DialogLayer.h"
#include "model/ShopRecords.h"

namespace grumbleton {

class ClickableButtonSprite;
class GameRageSkillInfo;

/// What the two rage-skill dialogs share: the paper frame and its name plate, the close button, the
/// price button, and the close that also takes the caller's backdrop away. They report the chosen
/// kind to the confirm callback; buying is the caller's.
class RageSkillDialog : public DialogLayer {
public:
    static constexpr int kPriority = -35;
    static constexpr int kControlPriority = -36;
    /// The caller's backdrop, which the close removes from the parent.
    static constexpr int kBackdropTag = 6010;

    PlayerBoughtType getPlayerBoughtType() const { return kind_; }
    ClickableButtonSprite* getPriceButton() const { return price_; }
    void onResponseCloseCurrentLayerFromParent() { playAnimiateWhenCloseCurrentLayer(); }

protected:
    explicit RageSkillDialog(const GameRageSkillInfo* skill)
        : DialogLayer(kPriority), skill_(skill) {}

    Node* addFrame(Size size, Point middle, int title);
    /// `affordable` decides, at the click, whether it counts.
    void addPriceButton(std::uint32_t price, float labelScale, std::function<bool()> affordable,
                        PlayerBoughtType kind);
    /// An icon with the look asked for, and its description in a framed scroll view.
    void addSkill(bool enhanced, Point icon, float iconScale, const char* well, Size wellSize,
                  Point wellAt, Size view, Point viewAt);

    const GameRageSkillInfo* skill_;
    NodeCallback onConfirm_;

private:
    void removeThisLayerWhenClickCloseButtonCallBack() override;
    void confirm(PlayerBoughtType kind);

    Node* frame_ = nullptr;
    ClickableButtonSprite* price_ = nullptr;
    PlayerBoughtType kind_ = PlayerBoughtType::None;
};

/// Offers a rage skill for diamonds.
class RageSkillBoughtInfoLayer : public RageSkillDialog {
public:
    /// Borrows the record; null for none.
    static RageSkillBoughtInfoLayer* create(const GameRageSkillInfo* skill);
    explicit RageSkillBoughtInfoLayer(const GameRageSkillInfo* skill) : RageSkillDialog(skill) {}
    void registerRageSkillConfirmBoughtButtonClickedDelegate(NodeCallback callback) {
        onConfirm_ = std::move(callback);
    }

private:
    bool onInitDialog() override;
};

/// Offers to enhance a rage skill for diamonds, showing it before and after.
class RageSkillEnhanceInfoLayer : public RageSkillDialog {
public:
    /// Borrows the record; null for none.
    static RageSkillEnhanceInfoLayer* create(const GameRageSkillInfo* skill);
    explicit RageSkillEnhanceInfoLayer(const GameRageSkillInfo* skill) : RageSkillDialog(skill) {}
    void registerRageSkillConfirmEnhanceButtonClickedDelegate(NodeCallback callback) {
        onConfirm_ = std::move(callback);
    }

private:
    bool onInitDialog() override;
};

} // namespace grumbleton
