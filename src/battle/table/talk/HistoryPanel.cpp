/*
 * Keeps the battle log and the drawer that holds it at the left edge of the window. Log lines pass
 * through append into a label layer inside a scroll view, and update hides those far from the
 * visible stretch. The drawer moves as one layer while its tabs move the opposite way, so they
 * stay at the window's edge. showing_ and canTouch_ together decide which tabs are offered, so
 * updateTabs has to run after a change to either.
 */
#include "battle/table/talk/HistoryPanel.h"

#include "battle/table/TableTags.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "foundation/Build.h"
#include "foundation/labels/ColorLabelLayer.h"
#include "foundation/scroll/VerticalScrollView.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"

namespace grumbleton {
namespace {

constexpr Size kPanelSize{355, 600};
// Shared by the drawer and its tabs, whose opposite moves cancel out only if they last equally
// long.
constexpr float kSlideSeconds = 0.1F;
constexpr int kPanelPriority = -10;
constexpr int kTitleText = 5;

enum Tag { kHistoryTab = 1, kVideoTab = 2, kHistoryButton = 512, kVideoButton = 514 };

} // namespace

bool CardPlayHistoryLayer::init() {
    constexpr const char* kBackground = "gameui_combatlog_bg1.png";
    const auto [width, height] = size_;
    Node* background = addPanel(this, kBackground, {width, height + 50}, {}, {.anchor = Point{}});
    auto* shield =
        addNode(background, TouchSprite::create(kPanelPriority, true), {}, {.anchor = Point{}});
    shield->setContentSize({width, height + 30});

    Node* title = addSprite(this, "gameui_combatlog_bg2.png", {0, background->getHeight() - 21},
                            {.anchor = Point{}});
    addLabel(title, languageText().getAgainClickedSelectThisRageSkill()[kTitleText], {125, 33},
             {.font = kFontTitle, .fitWidth = 110})
        ->allowLayout(engine::LayoutLicence::Overlap,
                      "the open drawer lies over the names of the seats on the table's left");

    lines_ = ColorLabelLayer::create(Size{width - 30, height + 1});
    scrollView_ =
        VerticalScrollView::createWithBar(lines_, {width - 10, height}, table_priority::kPopup);
    addChildAt(scrollView_, {15, 25}, 2);
    scrollView_->setScrollBarScaleX(0.4F);
    scrollView_->setScrollBarScaleY(1.4F);
    scrollView_->setScrollBarScaleBGX(0.4F);
    // The bar stays hidden until addHistoryLog finds more than two views' worth of lines.
    scrollView_->hideScrollBarCallBack();
    scheduleUpdate();
    return true;
}

void CardPlayHistoryLayer::addHistoryLog(ColorLabelBMFont* label) {
    append(label, 1.45F);
    // With a panel height of 600 the bar appears once the lines are taller than 1200.
    if (lines_->getHeight() > 2 * size_.height) {
        scrollView_->setScrollBarVisible(true);
    }
}

void CardPlayHistoryLayer::addHistoryLog(std::string_view text) {
    append(ColorLabelBMFont::create(text, kFontBody), 13.0F / 14);
}

void CardPlayHistoryLayer::append(ColorLabelBMFont* label, float scale) {
    label->setScale(scale);
    lines_->addColorLabel(label);
    // While the lines still fit, the scroll view is left alone. After that, each new line enlarges
    // the content and sets the offset to zero, which is the lower end where the newest line
    // stands, even if the reader had scrolled up.
    if (lines_->getAllLabelHeight() > size_.height) {
        scrollView_->setExContentSize(lines_->getContentSize());
        scrollView_->getScrollView()->setContentOffset({});
    }
}

// Does no work while the drawer is shut, since indentButtonClicked hides this layer at the end of
// the slide.
void CardPlayHistoryLayer::update(float /*seconds*/) {
    if (!isVisible()) {
        return;
    }
    // A margin covers what a fling can bring in before the next frame.
    constexpr float kMargin = 200;
    // The offset is negative when scrolled up. At -1000 with a height of 600 the view covers 1000
    // to 1600 of the content, and lines placed between 800 and 1800 are kept visible.
    const float bottom = -scrollView_->getScrollView()->getContentOffset().y - kMargin;
    for (Node* line : lines_->getChildren()) {
        const float above = line->getPositionY() - bottom;
        line->setVisible(above > 0 && above < size_.height + 2 * kMargin);
    }
}

bool GameChatAndHistoryLayer::init() {
    history_ = addChild(CardPlayHistoryLayer::create(kPanelSize));
    history_->setVisible(false);
    historyButton_ = addTab("gameui_combatlog_button_off.png", 1.5F, kHistoryTab, kHistoryButton);
    historyButton_->setOnClick({this, &GameChatAndHistoryLayer::indentButtonClicked});
    videoButton_ = addTab("gameui_video_button.png", 2.5F, kVideoTab, kVideoButton);
    videoButton_->setOnClick(onVideo_);
    // Starts folded away: the tabs stand just right of the panel's width, so this shift brings
    // their left edge to 0.
    setPositionX(-kPanelSize.width);
    updateTabs();
    return true;
}

// The two tabs share one background picture, so 1.5 and 2.5 heights from the top stack them edge
// to edge.
ZoomInOutButtonSprite* GameChatAndHistoryLayer::addTab(std::string_view picture,
                                                       float heightsFromTop, int tag,
                                                       int buttonTag) {
    Sprite* tab = addSprite(this, "gameui_combatlog_buttonbg.png", {}, {.tag = tag});
    tab->setPosition(kPanelSize.width + tab->getWidth() / 2,
                     winHeight() - heightsFromTop * tab->getHeight());
    auto* button = ZoomInOutButtonSprite::create(picture, table_priority::kPopupItem, true, true);
    return addNode(tab, button, tab->getContentCenter(), {.tag = buttonTag});
}

void GameChatAndHistoryLayer::setIsCanTouch(bool canTouch) {
    canTouch_ = canTouch;
    if (!canTouch && showing_) {
        // Without its tab the panel could never be closed.
        indentButtonClicked();
    }
    updateTabs();
}

// Opening moves the layer by +355 and closing by -355, so a pair of calls brings it back to where
// it began.
void GameChatAndHistoryLayer::indentButtonClicked() {
    showing_ = !showing_;
    const Point slide{showing_ ? kPanelSize.width : -kPanelSize.width, 0};
    history_->setVisible(true);
    // The history must be visible during the slide in either direction. The call at the end reads
    // showing_ as it is then, so a second click during the slide still leaves the right state.
    runAction(sequence(moveBy(kSlideSeconds, slide),
                       call(this, [this] { history_->setVisible(showing_); })));
    // Both tabs must exist here, which is why init makes the video tab even without a callback and
    // updateTabs merely hides it.
    for (const Tag tab : {kHistoryTab, kVideoTab}) {
        getChildByTag(tab)->runAction(moveBy(kSlideSeconds, {-slide.x, 0}));
    }
    historyButton_->setPicture(showing_ ? "gameui_combatlog_button_on.png"
                                        : "gameui_combatlog_button_off.png");
    playSound(showing_ ? sounds::kPull : sounds::kPush);
    updateTabs();
}

void GameChatAndHistoryLayer::updateTabs() {
    const auto offer = [](ZoomInOutButtonSprite* button, bool offered) {
        // The parent is the tab's background, so hiding it hides the button too; touch is switched
        // separately.
        button->getParent()->setVisible(offered);
        button->setIsCanTouch(offered);
    };
    offer(historyButton_, canTouch_);
    // The video tab is offered only while the drawer is shut.
    offer(videoButton_, canTouch_ && !showing_ && onVideo_);
}

} // namespace grumbleton
