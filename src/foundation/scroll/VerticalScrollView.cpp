/*
 * Wraps a scroll view in a layer that adds a proportional bar, an optional fading foot and a limit
 * on overscroll. Setup builds the bar from the content's first size, then sizes the content and
 * scrolls to its top. Afterwards the layer, as the scroll view's delegate, derives the bar's
 * position and the foot's opacity from the content offset at each scroll report. The bar is a
 * child of a clipping node, while the track is a direct child of this layer, so their positions
 * use different coordinates.
 */
#include "foundation/scroll/VerticalScrollView.h"

#include "foundation/Build.h"

#include <algorithm>
#include <cmath>

namespace grumbleton {
namespace {

constexpr float kBarWidth = 19;
constexpr int kContentZ = 1;
constexpr int kFootZ = 2;
constexpr const char* kTrackPicture = "ui_scrollbar_01_under.png";
constexpr const char* kBarPicture = "ui_scrollbar_01_over.png";

Point positionOf(const Node* node) {
    return node != nullptr ? node->getPosition() : Point{};
}

void placeIfPresent(Node* node, Point position) {
    if (node != nullptr) {
        node->setPosition(position);
    }
}

} // namespace

VerticalScrollView* VerticalScrollView::createWithBar(Node* content, Size viewSize, int priority) {
    return make<VerticalScrollView>(content, viewSize, priority);
}

VerticalScrollView::VerticalScrollView(Node* content, Size viewSize, int priority)
    : viewSize_(viewSize), scrollView_(ExtScrollView::create(viewSize, content, priority)) {
    enableTouch(priority, false);
}

bool VerticalScrollView::init() {
    scrollView_->setDelegate(this);
    scrollView_->setDirection(ScrollDirection::Vertical);
    addChild(scrollView_, kContentZ);
    // Measured before setExContentSize can enlarge the content to the view's size. This one
    // comparison decides whether there is a bar; later resizing does not build one.
    const Size content = getContentLayer()->getContentSize();
    if (content.height > viewSize_.height) {
        buildBar();
    }
    setExContentSize(content);
    return true;
}

void VerticalScrollView::buildBar() {
    const float height = viewSize_.height;
    const float x = viewSize_.width - kBarWidth / 2;
    track_ =
        addChildAt(NineSliceSprite::create(kTrackPicture, {kBarWidth, height}), {x, height / 2});

    // The stencil has the track's picture and size, so whatever part of the bar slides past the
    // track's outline is cut off.
    Node* stencil = Node::create();
    stencil->addChildAt(NineSliceSprite::create(kTrackPicture, {kBarWidth, height}),
                        {0, height / 2});
    clipper_ = addChildAt(ClippingNode::create(stencil, 0), {x, 0});

    // The bar takes the same share of the track as the view takes of the content: a view of 400
    // over content of 1000 gives 160, centred at 320 to touch the top. The content is taller than
    // the view here, so the bar is shorter than the track.
    const float barHeight = height * height / getContentLayer()->getHeight();
    bar_ = clipper_->addChildAt(NineSliceSprite::create(kBarPicture, {kBarWidth, barHeight}),
                                {0, height - barHeight / 2});
}

void VerticalScrollView::setExContentSize(Size size) {
    // Content at least as tall as the view keeps the top offset at 0 or below. An existing bar
    // keeps its height; its position follows the new range.
    scrollView_->setContentSize(size.height > viewSize_.height ? size : viewSize_);
    scrollToTop();
}

void VerticalScrollView::scrollToTop() {
    // Offsets count from the content's bottom, so the top of 1000 units in a view of 400 is at
    // -600.
    scrollView_->setContentOffset({0, viewSize_.height - getContentLayer()->getHeight()});
}

void VerticalScrollView::setFadingFoot(std::string_view picture) {
    // A repeated call replaces the former foot instead of stacking a second one.
    removeAndForget(foot_);
    Sprite* foot = Sprite::create(picture);
    foot->setAnchorPoint({0.5F, 0});
    foot->setScaleX(viewSize_.width / std::max(foot->getWidth(), 1.0F));
    foot_ = addChildAt(foot, {viewSize_.width / 2, 0}, kFootZ);
    updateFoot();
}

void VerticalScrollView::updateFoot() {
    if (foot_) {
        // The offset is 0 when the content's end stands at the view's foot.
        const float below = -scrollView_->getContentOffset().y;
        // A foot 50 high with 20 units still below is shown at 0.4, which is opacity 102.
        const float shown = std::clamp(below / std::max(foot_->getHeight(), 1.0F), 0.0F, 1.0F);
        foot_->setOpacity(static_cast<std::uint8_t>(std::lround(shown * 255)));
    }
}

void VerticalScrollView::scrollViewDidScroll(ScrollView*) {
    updateFoot();
    const Point offset = scrollView_->getContentOffset();
    const float contentHeight = getContentLayer()->getHeight();
    if (const float range = contentHeight - viewSize_.height; bar_ != nullptr && range > 0) {
        const float travel = viewSize_.height - bar_->getHeight();
        // Maps offset 0 to the bar's lowest place and -range to its highest. With view 400,
        // content 1000 and bar 160, offset -600 gives 320, -300 gives 200 and 0 gives 80.
        const float y = bar_->getHeight() / 2 - travel * offset.y / range;
        // During a far overscroll the bar stays at its last accepted place.
        if (y >= 0 && y <= viewSize_.height) {
            bar_->setPositionY(y);
        }
    }
    // The upper limit holds the content's end at the view's foot. The lower one still lets the top
    // be pulled down to the view's foot: content of 1000 in a view of 400 rests at -600 and stops
    // at -1000.
    const float allowedY = std::clamp(offset.y, -contentHeight, 0.0f);
    if (controlsScroll_ && allowedY != offset.y) {
        scrollView_->setContentOffset({offset.x, allowedY});
    }
}

void VerticalScrollView::setScrollBarVisible(bool visible) {
    // Bar and track are built together, so this check covers both.
    if (bar_ != nullptr) {
        bar_->setVisible(visible);
        track_->setVisible(visible);
    }
}

void VerticalScrollView::setScrollBarPic(std::string_view trackPicture,
                                         std::string_view barPicture) {
    if (bar_ != nullptr) {
        track_->setPicture(trackPicture);
        bar_->setPicture(barPicture);
    }
}

Point VerticalScrollView::gettScrollBarPositon() const {
    return positionOf(bar_);
}

Point VerticalScrollView::getScrollBarBGPositon() const {
    return positionOf(track_);
}

Point VerticalScrollView::getHolesClipperPositon() const {
    return positionOf(clipper_);
}

// The position is relative to the clipper, where x 0 is the track's original centre line. The next
// scroll may replace y, but x stays.
void VerticalScrollView::setScrollBarPositon(Point position) {
    placeIfPresent(bar_, position);
}

void VerticalScrollView::setScrollBarBGPositon(Point position) {
    placeIfPresent(track_, position);
}

void VerticalScrollView::setHolesClipperPositon(Point position) {
    placeIfPresent(clipper_, position);
}

void VerticalScrollView::setScrollBarScale(float scale) {
    if (bar_ != nullptr) {
        bar_->setScale(scale);
        track_->setScale(scale);
    }
}

void VerticalScrollView::setScrollBarScaleX(float scale) {
    if (bar_ != nullptr) {
        // Works from the current width, so calls accumulate: a scale of 2 keeps the width and 1
        // halves it.
        bar_->setPreferredSize({scale * bar_->getWidth() / 2, bar_->getHeight()});
    }
}

void VerticalScrollView::setScrollBarScaleY(float scale) {
    if (bar_ != nullptr) {
        // The new height also changes the bar's travel: halving 160 to 80 in a view of 400 raises
        // it from 240 to 320.
        bar_->setPreferredSize({bar_->getWidth(), scale * bar_->getHeight()});
    }
}

void VerticalScrollView::setScrollBarScaleBGX(float scale) {
    if (track_ != nullptr) {
        track_->setScaleX(scale);
    }
}

void VerticalScrollView::setScrollBarScaleBGY(float scale) {
    if (track_ != nullptr) {
        track_->setScaleY(scale);
    }
}

void VerticalScrollView::setHolesClipperScaleY(float scale) {
    if (clipper_ != nullptr) {
        clipper_->setScaleY(scale);
    }
}

// The scales are absolute but the shift is added, so a second call moves both again. The clipper
// stays put and still cuts the bar at its old outline.
void VerticalScrollView::narrowScrollBar(float barScaleX, float trackScaleX, float shiftX) {
    if (bar_ != nullptr) {
        bar_->setScale(barScaleX, 1);
        bar_->setPosition(bar_->getPosition() + Point{shiftX, 0});
    }
    if (track_ != nullptr) {
        track_->setScale(trackScaleX, 1);
        track_->setPosition(track_->getPosition() + Point{shiftX, 0});
    }
}

} // namespace grumbleton
