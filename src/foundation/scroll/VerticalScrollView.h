#pragma once

#include "foundation/scroll/ExtScrollView.h"

namespace grumbleton {

/// A vertical list, placed by its bottom left corner, that starts at its top. It has a scroll bar
/// along its right edge if the content it was made with is taller than the view; otherwise every
/// operation on the bar does nothing, and the bar's getters give null or (0, 0).
class VerticalScrollView : public Layer, public ScrollViewDelegate {
public:
    static VerticalScrollView* createWithBar(Node* content, Size viewSize, int priority);
    VerticalScrollView(Node* content, Size viewSize, int priority);
    bool init() override;

    Node* getContentLayer() const { return scrollView_->getContainer(); }
    ExtScrollView* getScrollView() const { return scrollView_; }
    /// Resizes the content, to the view's size if it is no taller, and scrolls to the top.
    void setExContentSize(Size size);
    /// Animated.
    void setContentOffset(Point offset) { scrollView_->setContentOffset(offset, true); }
    /// Stops the content from being pulled up beyond its end, or down out of the view.
    void setIsControlScrollView(bool control) { controlsScroll_ = control; }
    /// Turns scrolling by touch off.
    void setScrollViewsetTouchEnabled() { scrollView_->setTouchEnabled(false); }

    NineSliceSprite* getScrollBar() const { return bar_; }
    NineSliceSprite* getScrollBarBg() const { return track_; }
    void setScrollBarVisible(bool visible);
    void hideScrollBarCallBack() { setScrollBarVisible(false); }
    void setScrollBarPic(std::string_view trackPicture, std::string_view barPicture);

    Point gettScrollBarPositon() const;
    Point getScrollBarBGPositon() const;
    Point getHolesClipperPositon() const;
    void setScrollBarPositon(Point position);
    void setScrollBarBGPositon(Point position);
    void setHolesClipperPositon(Point position);

    /// Lays the picture, stretched to the view's width, over the foot of the content while more
    /// of it lies below: a line cut by the view's edge fades into the ground. The picture is a
    /// gradient of that ground, opaque at its foot; it fades away as the end comes into sight.
    void setFadingFoot(std::string_view picture);

    /// Scales bar and track.
    void setScrollBarScale(float scale);
    /// Multiplies the bar's width by half of `scale`.
    void setScrollBarScaleX(float scale);
    /// Multiplies the bar's height.
    void setScrollBarScaleY(float scale);
    void setScrollBarScaleBGX(float scale);
    void setScrollBarScaleBGY(float scale);
    void setHolesClipperScaleY(float scale);
    /// Narrows the bar and the track to these fractions of their width, their height kept, and
    /// moves both `shiftX` to the right.
    void narrowScrollBar(float barScaleX, float trackScaleX, float shiftX);

    bool onTouchBegan(const Touch&) override { return true; }
    void scrollViewDidScroll(ScrollView*) override;

private:
    void buildBar();
    void scrollToTop();
    void updateFoot();

    Size viewSize_;
    bool controlsScroll_ = false;
    Ref<ExtScrollView> scrollView_;
    Ref<NineSliceSprite> bar_;
    Ref<NineSliceSprite> track_;
    Ref<ClippingNode> clipper_;
    WeakRef<Sprite> foot_;
};

} // namespace grumbleton
