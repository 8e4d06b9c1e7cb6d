#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "base/ArrayList.h"
#include "foundation/dialogs/DialogLayer.h"
#include "meta/achievements/AchievementRules.h"
#include "model/GameRewardSpriteInfo.h"

namespace grumbleton {

class AchievementInfo;
class ClickableButtonSprite;
class SmallAchievement;
class VerticalScrollView;

/// One achievement's row: its name, three stars, the step it is at with that step's reward, and a
/// progress bar or, for a step reached, the claim button. Its tag is the id of its first step.
class AchievementItemSprite : public Sprite {
public:
    enum Tag {
        kSubmitTag = 117,
        kPortraitTag = 118,
        kExperienceIconTag = 119,
        kExperienceLabelTag = 120,
        kGoldIconTag = 121,
        kGoldLabelTag = 122,
        kDiamondIconTag = 123,
        kDiamondLabelTag = 124,
        kProgressTag = 125,
        kPortraitFrameTag = 126,
        kLordshipIconTag = 127,
        kLordshipLabelTag = 128,
    };

    CREATABLE(AchievementItemSprite);
    explicit AchievementItemSprite(const AchievementInfo* achievement);
    bool init() override;

    void registSubmitButtonClickedDelegate(NodeCallback submit) { onSubmit_ = std::move(submit); }
    const AchievementInfo* getCurrentLargeAchievementInfo() const { return achievement_; }
    /// The step whose claim button shows; null when none does.
    SmallAchievement* getSmallAchievementObject() const { return claimable_; }
    /// In the item's own space.
    const ArrayList<GameRewardSpriteInfo>& getCurrentGameRewardSpriteInfoArray() const {
        return rewards_;
    }

    /// Rebuilds it from the records, its lit stars popping.
    void updateLargeAchieveDisplayOnSumitSuccess();
    /// The claim: the button goes, the row flashes, the reward flies off, then it is rebuilt.
    void achivementSubmitSuccessPlayAnimition(const SmallAchievement& claimed);

private:
    void build(bool rebuilt);
    void showRewardType(const SmallAchievement& step);
    void showRewardProgressBar(const SmallAchievement& step, bool rebuilt);
    void addStars(int lit, bool rebuilt);
    void addTitle(const std::string& name);
    void addDescription(const SmallAchievement& step, bool done, bool rebuilt);

    const AchievementInfo* achievement_;
    SmallAchievement* claimable_ = nullptr;
    ArrayList<GameRewardSpriteInfo> rewards_;
    NodeCallback onSubmit_;
};

/// The achievements in two tabs, claimable first, with the count of rewards taken and a badge on
/// each tab. Every item of both tabs can be found by its tag.
class AchievementLayer : public DialogLayer {
public:
    static constexpr int kRewardedCountTag = 2001;
    static constexpr int kTouchPriority = -129;

    CREATABLE(AchievementLayer);
    explicit AchievementLayer(std::map<std::uint32_t, AchievementInfo*> achievements);
    bool init() override;

    void registSubmitClickDelegate(NodeCallback submit) { onSubmit_ = std::move(submit); }
    void registerAchievementLayerCloseBtnClickedEndEventDelegate(NodeCallback close) {
        onClose_ = std::move(close);
    }

    /// The first item of either tab whose tag is that id; null when none is.
    AchievementItemSprite* getAchievementItemSpriteBySubAchievementID(std::uint16_t id) const;
    /// Rebuilds every item of that tag, on both tabs.
    void rebuildItems(std::uint16_t id);
    /// In world coordinates.
    ArrayList<GameRewardSpriteInfo> getCurrentGameRewardSpriteInfoArray(
        const AchievementItemSprite& item) const;
    void updateAreadyReceiveRewardSmallAchieveCountNumberLabel();
    void showAchievementBtnTabReceiveRewardMarkSprite();
    AchievementTab getShownTab() const { return shown_; }
    Node* getTabButton(AchievementTab tab) const;

    void setOnGone(Callback<> onGone) { onGone_ = std::move(onGone); }
    void playAnimiateWhenCloseCurrentLayer() override;
    bool onTouchBegan(const Touch& touch) override;

private:
    struct Tab {
        Ref<VerticalScrollView> view;
        WeakRef<ClickableButtonSprite> button;
        WeakRef<Node> badge;
        std::vector<WeakRef<AchievementItemSprite>> items;
    };

    void addFrame();
    void addTabs();
    VerticalScrollView* updateAchiList(AchievementTab tab);
    void onResponseAchievementLayerTabBtnClickedEnd(AchievementTab tab);
    void styleTab(AchievementTab tab, bool selected);
    void onCloseCurrentLayerFromParent();
    Tab& tabOf(AchievementTab tab) { return tab == AchievementTab::Offline ? left_ : right_; }
    const Tab& tabOf(AchievementTab tab) const {
        return tab == AchievementTab::Offline ? left_ : right_;
    }

    std::map<std::uint32_t, AchievementInfo*> achievements_;
    Tab left_;
    Tab right_;
    AchievementTab shown_ = AchievementTab::Offline;
    NodeCallback onSubmit_;
    NodeCallback onClose_;
    Callback<> onGone_;
    bool leaving_ = false;
};

} // namespace grumbleton
