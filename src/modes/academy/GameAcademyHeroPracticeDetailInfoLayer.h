#pragma once

#include <cstdint>

#include "base/ArrayList.h"
#include "data/AcademyTable.h"
#include "foundation/Engine.h"
#include "foundation/dialogs/DialogLayer.h"
#include "modes/academy/ExperiencePreview.h"

namespace grumbleton {

class ExLabelBMFont;

/// The popup in which a chosen hero's practice is set: the length, of those that the slot's level
/// opens (the next one locked), and the experience option with its price, previewed on the hero's
/// experience bar. Its buy button never refuses for lack of money; the request side tests that.
class GameAcademyHeroPracticeDetailInfoLayer : public DialogLayer {
public:
    static constexpr int kPriority = -15;
    static constexpr int kControlPriority = -16;
    static constexpr int kTargetLevelTag = 50;
    static constexpr int kPreviewBarTag = 51;
    static constexpr int kDurationTextTag = 52;
    static constexpr int kFirstOptionTag = 53;
    static constexpr int kBuyButtonTag = 61;
    static constexpr int kCurrencyIconTag = 63;
    static constexpr int kPriceTag = 64;
    static constexpr int kArrowTag = 66;
    static constexpr int kLevelUpParticlesTag = 67;
    static constexpr int kBarParticlesTag = 68;

    CREATABLE(GameAcademyHeroPracticeDetailInfoLayer);
    GameAcademyHeroPracticeDetailInfoLayer(std::uint16_t heroID, std::uint8_t slotLevel);

    /// Rebuilds everything for the slot's level; lengths opened since the dialog came play their
    /// unlocking.
    void createCurrentPracticeInfolayer(std::uint8_t slotLevel);

    std::uint8_t getSelectedHour() const { return selectedHour_; }
    GameRewardType getRewardInfoType() const { return rewardType_; }
    int getPreviewPercent() const { return preview_.percent(); }
    Sprite* getPaper() const { return paper_.get(); }

    /// Close, buy and the locked length, each passed the dialog.
    void registerBtnClickedEndEventDelegate(NodeCallback close, NodeCallback buy,
                                            NodeCallback lockedDuration);

protected:
    bool onInitDialog() override;
    void removeThisLayerWhenClickCloseButtonCallBack() override;

private:
    void addVipBadge();
    void addExperienceBar();
    void addDurations(std::uint8_t level);
    void addOptions();
    void addBuyButton(SingleRewardInfo price);
    void updateCurrentLayerShowInfoByHour(Node* duration);
    void updateExpValueAndDiscription(Node* option);
    /// Kind Gold for the first option, which takes no activity bonus; Diamonds for the others.
    void updateCurrentLayer(const HeroPracticeGotExpInfoInfo& option, GameRewardType kind);
    void refreshOptionLabels();
    std::uint32_t activityBonus(std::uint32_t experience) const;
    void raise(const NodeCallback& callback);

    std::uint16_t heroID_;
    std::uint8_t openingLevel_;
    std::uint8_t selectedHour_ = 1;
    GameRewardType rewardType_ = GameRewardType::Free;
    ArrayList<HeroPracticeGotExpInfoInfo> options_;
    float activityRatio_ = 0;
    float vipBonus_ = 0;
    ExperiencePreview preview_;
    WeakRef<Sprite> paper_;
    WeakRef<Sprite> durationMarker_;
    WeakRef<Sprite> optionMarker_;
    WeakRef<Armature> barEffect_;
    WeakRef<ProgressTimer> currentBar_;
    WeakRef<ProgressTimer> previewBar_;
    NodeCallback close_;
    NodeCallback buy_;
    NodeCallback lockedDuration_;
};

/// The academy's experience activity: the share that it adds, or 0 while none runs.
float academyActivityRatio();
/// The player's VIP bonus on the academy's experience, as a fraction.
float academyVipBonus();
/// x + 0.5, cut to a whole number.
std::uint32_t roundedGain(float value);

/// The experience that a practice option gives, "+NXP" in its tile's lower right corner, and with
/// a VIP bonus the bonus's own "+NXP" above it beside the VIP badge. The three carry the tags 1,
/// 101 and 102, by which they are written again.
void addOptionExperience(Node* option, std::uint32_t experience, float vipBonus);
/// The "50% up" flag on top of an extra experience option, with the activity's "+N% UP!" strip
/// across it while one runs. `stripScaleX` is the strip's width, as a share of its picture's.
void addExtraOptionFlag(Node* option, float activityRatio, float stripScaleX);

} // namespace grumbleton
