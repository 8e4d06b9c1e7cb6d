#pragma once

#include <optional>
#include <vector>

#include "data/SceneryTable.h"
#include "data/TextTables.h"
#include "foundation/dialogs/DialogLayer.h"

namespace grumbleton {

class ClickableButtonSprite;

/// One page of the rules: articles with their titles, paragraphs and separators, or the list of
/// instructional videos.
class GameManualRuleDisplaylayer : public Layer {
public:
    using VideoCallback = Callback<const YouTobeVideoConfigInfo&>;
    static constexpr Size kViewSize{700, 605};

    CREATABLE(GameManualRuleDisplaylayer);
    GameManualRuleDisplaylayer() = default;

    Size getViewSize() const { return kViewSize; }
    void updateGameRuleShowContentInfo(const std::vector<RuleArticle>& articles);
    void updateGameRuleShowContentInfoWhenInstructionalVideoBtnCLickedEnd(int priority,
                                                                          VideoCallback callback);

private:
    VideoCallback onVideo_;
    std::vector<YouTobeVideoConfigInfo> videos_;
};

/// The rules menu: a side panel of four page buttons (videos, goal, preparation, play) and a close
/// button, and the chosen page beside it. A chosen video goes to the opener, which plays it.
class GameMenualRuleSubmenuLayer : public DialogLayer {
public:
    using VideoCallback = GameManualRuleDisplaylayer::VideoCallback;
    enum class Page { Videos, Goal, Preparation, Play };

    static constexpr int kPriority = -25;
    static constexpr int kButtonPriority = -26;
    static constexpr int kPageTag = 1012;

    CREATABLE(GameMenualRuleSubmenuLayer);
    GameMenualRuleSubmenuLayer();
    bool init() override;

    void registerInstructionalVideoPlayBtnClickedDelegate(VideoCallback callback) {
        onVideo_ = std::move(callback);
    }
    void showPage(Page page);
    std::optional<Page> shownPage() const { return shown_; }
    /// The present page's scroll view, or null.
    Node* getGameManualRuleDisplaylayerObject() const { return getChildByTag(kPageTag); }
    ClickableButtonSprite* pageButton(Page page) const {
        return buttons_[static_cast<int>(page)].get();
    }
    ClickableButtonSprite* closeButton() const { return close_.get(); }
    void onResponseCloseBtnClickedEnd();

private:
    VideoCallback onVideo_;
    WeakRef<Node> panel_;
    WeakRef<ColorLayer> backdrop_;
    WeakRef<Sprite> marker_;
    std::vector<WeakRef<ClickableButtonSprite>> buttons_{4};
    std::vector<WeakRef<Node>> bases_{4};
    WeakRef<ClickableButtonSprite> close_;
    std::optional<Page> shown_;
    bool closing_ = false;
};

} // namespace grumbleton
