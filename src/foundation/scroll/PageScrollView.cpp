/*
 * Shows a wide content node one page at a time. A drag or a button changes currentPage_, then
 * adjustPageContentView clamps it, stops the inner view's touches and starts the move. After
 * kTurnSeconds scrollDidScrolled restores those touches and brings the points and buttons in line
 * with the page. From a button turn until then canTurn_ is false, and further presses do not turn.
 */
#include "foundation/scroll/PageScrollView.h"

#include <algorithm>
#include <cmath>

#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"

namespace grumbleton {
namespace {

constexpr int kContentZ = 1;
constexpr float kPointGap = 10;
constexpr float kTurnDistance = 100;
constexpr float kTurnSeconds = 0.2f;
constexpr const char* kCurrentPoint = "ui_frame_label_point_a.png";
constexpr const char* kOtherPoint = "ui_frame_label_point_b.png";

// Hiding goes together with refusing touches, so that an unseen button cannot be pressed.
void offerButton(TouchSprite* button, bool offered) {
    if (button != nullptr) {
        button->setVisible(offered);
        button->setIsCanTouch(offered);
    }
}

} // namespace

PageScrollView* PageScrollView::create(Node* content, Size pageSize, int priority, bool swallows) {
    return make<PageScrollView>(content, pageSize, priority, swallows);
}

PageScrollView* PageScrollView::createWithLRButton(Node* content, Size pageSize, int priority,
                                                   std::string_view leftPicture,
                                                   std::string_view rightPicture) {
    PageScrollView* view = create(content, pageSize, priority, false);
    if (TouchSprite* left = view->addButton(leftPicture, &PageScrollView::leftButtonClicked)) {
        left->setPosition(pageSize.width + left->getWidth() / 2, pageSize.height / 2);
        view->setLeftButton(left);
    }
    if (TouchSprite* right = view->addButton(rightPicture, &PageScrollView::rightButtonClicked)) {
        right->setPosition(-right->getWidth() / 2, pageSize.height / 2);
        view->setRightButton(right);
    }
    // The points stay visible unless both buttons have a picture.
    for (Sprite* point : view->pagePoints_) {
        point->setVisible(leftPicture.empty() || rightPicture.empty());
    }
    return view;
}

// A part of a page counts as a whole one: content 1000 wide in pages of 400 gives 3 pages. The
// width is read here, before init sets the content to 3 * 400 = 1200.
PageScrollView::PageScrollView(Node* content, Size pageSize, int priority, bool swallows)
    : pageSize_(pageSize),
      swallows_(swallows),
      scrollView_(ExtScrollView::create(pageSize, content, priority)),
      pageCount_(pageSize.width > 0
                     ? static_cast<int>(std::ceil(getContentLayer()->getWidth() / pageSize.width))
                     : 0) {
    enableTouch(priority, swallows);
}

bool PageScrollView::init() {
    scrollView_->setContentSize(
        {static_cast<float>(pageCount_) * pageSize_.width, pageSize_.height});
    scrollView_->setDirection(ScrollDirection::Horizontal);
    scrollView_->setWheelEnabled(false);
    addChild(scrollView_, kContentZ);
    addPagePoints();
    adjustPageContentView();
    return true;
}

void PageScrollView::addPagePoints() {
    for (int page = 0; page < pageCount_; ++page) {
        Sprite* point = Sprite::create(page == 0 ? kCurrentPoint : kOtherPoint);
        const float pitch = point->getWidth() + kPointGap;
        // The points are centred as a row, counting a gap after each. With a page of 400, 3 pages
        // and points of 20, the pitch is 30 and x takes the values 165, 195 and 225.
        const float x = (pageSize_.width - static_cast<float>(pageCount_) * pitch) / 2 +
                        static_cast<float>(page) * pitch + point->getWidth() / 2;
        // The index in pagePoints_ is the page number, which scrollDidScrolled relies on.
        pagePoints_.emplace_back(addChildAt(point, {x, 0}));
    }
}

TouchSprite* PageScrollView::addButton(std::string_view picture,
                                       void (PageScrollView::*handler)(Node*)) {
    if (picture.empty()) {
        return nullptr;
    }
    auto* button = ZoomInOutButtonSprite::create(picture, getTouchPriority(), true, false);
    button->setOnClick({this, handler});
    return addChild(button);
}

void PageScrollView::setLeftButton(TouchSprite* button) {
    leftButton_ = button;
    // A button set later gets the right state at once instead of after the next turn; null is
    // allowed.
    offerButton(button, currentPage_ > 0);
}

void PageScrollView::setRightButton(TouchSprite* button) {
    rightButton_ = button;
    offerButton(button, currentPage_ < pageCount_ - 1);
}

void PageScrollView::setLeftButtonPosition(Point position) {
    if (leftButton_ != nullptr) {
        leftButton_->setPosition(position);
    }
}

void PageScrollView::setRightButtonPosition(Point position) {
    if (rightButton_ != nullptr) {
        rightButton_->setPosition(position);
    }
}

void PageScrollView::setTouchEnable(bool enabled) {
    if (!enabled) {
        disableTouch();
        scrollView_->setTouchEnabled(false);
    } else if (!isTouchEnabled()) {
        // Enabling again has to state the swallowing mode anew, which is why swallows_ is kept
        // from construction.
        enableTouch(getTouchPriority(), swallows_);
        scrollView_->setTouchEnabled(true);
    }
}

void PageScrollView::scrollToPage(int page) {
    currentPage_ = page;
    adjustPageContentView();
}

void PageScrollView::turnByButton(int pages) {
    // The sound plays even for a press that is ignored during a turn.
    playSound(sounds::kSelection);
    if (canTurn_) {
        canTurn_ = false;
        scrollToPage(currentPage_ + pages);
    }
}

void PageScrollView::adjustPageContentView() {
    // The lower bound is applied last: without pages the upper bound is -1, and the page still
    // ends at 0.
    currentPage_ = std::max(0, std::min(currentPage_, pageCount_ - 1));
    scrollView_->setTouchEnabled(false);
    scrollView_->setContentOffset({-static_cast<float>(currentPage_) * pageSize_.width, 0}, true);
    scheduleOnce(&PageScrollView::scrollDidScrolled, kTurnSeconds);
}

void PageScrollView::scrollDidScrolled() {
    // Not simply true, as setTouchEnable may have turned touches off during the move.
    scrollView_->setTouchEnabled(isTouchEnabled());
    for (int page = 0; page < pageCount_; ++page) {
        pagePoints_[page]->setPicture(page == currentPage_ ? kCurrentPoint : kOtherPoint);
    }
    offerButton(leftButton_, currentPage_ > 0);
    offerButton(rightButton_, currentPage_ < pageCount_ - 1);
    canTurn_ = true;
}

bool PageScrollView::onTouchBegan(const Touch& touch) {
    return Rect(Point{}, pageSize_).contains(convertToNodeSpace(touch.getLocation()));
}

void PageScrollView::onTouchEnded(const Touch& touch) {
    const float dragged =
        convertToNodeSpace(touch.getLocation()).x - convertToNodeSpace(touch.getStartLocation()).x;
    // A drag of exactly 100 does not turn. A shorter one still needs the adjustment below, which
    // takes the content back to the current page. Dragging left by 150 on page 0 leads to page 1,
    // while on the last page the clamp undoes the step.
    if (std::abs(dragged) > kTurnDistance) {
        currentPage_ += dragged > 0 ? -1 : 1;
    }
    adjustPageContentView();
}

} // namespace grumbleton
