#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Layer.h"

namespace grumbleton::engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;

    /// Called on every change of the offset.
    virtual void scrollViewDidScroll(ScrollView*) {}
};

enum class ScrollDirection { Horizontal, Vertical, Both };

/// A window, placed by its bottom left corner, on a container that can be dragged, flung and moved
/// with the wheel. The offset is the container's position: (0, 0) shows its bottom left corner.
/// Children added to the view go into the container. Touches on them are not clipped.
class ScrollView : public Layer {
public:
    static constexpr float kScrollSeconds = 0.15f;

    /// A null container gives an empty layer. Touches are on, at priority 0, and not swallowed.
    static ScrollView* create(Size viewSize, Node* container = nullptr);
    explicit ScrollView(Size viewSize, Node* container = nullptr, int priority = 0);
    bool init() override;

    Node* getContainer() const { return container_; }
    Size getViewSize() const { return Node::getContentSize(); }
    void setViewSize(Size size) { Node::setContentSize(size); }
    /// These two are the container's size. Through a Node pointer the getter gives the view size.
    Size getContentSize() const { return container_->getContentSize(); }
    void setContentSize(Size size) override { container_->setContentSize(size); }

    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    void setDirection(ScrollDirection direction) { direction_ = direction; }
    /// On at first: the content may be pulled, or set, beyond its ends. It springs back after a
    /// touch.
    void setBounceable(bool bounces) { bounces_ = bounces; }
    void setClippingToBounds(bool clips) { changeLook(clips_, clips); }
    void setTouchEnabled(bool enabled);
    void setWheelEnabled(bool enabled) { wheelEnabled_ = enabled; }

    Point getContentOffset() const { return container_->getPosition(); }
    void setContentOffset(Point offset, bool animated = false);
    void setContentOffsetInDuration(Point offset, float seconds);
    /// The offset that shows the top right of the content; the greatest is (0, 0).
    Point minContainerOffset() const;
    /// Ends a fling or an animated move where it is.
    void stopScrolling();

    /// Whether the touch in hand has moved the content.
    bool isTouchMoved() const { return touchMoved_; }
    /// Whether a world point is in the window: for content that must ignore touches outside it.
    bool showsWorldPoint(Point world) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool onWheel(Point location, Point notches) override;

protected:
    void drawTree(Renderer& renderer, const Transform& toWorld) override;
    void attachChild(Node* child, int z, int tag) override;

private:
    Point alongDirection(Point vector) const;
    /// The nearest offset that leaves no gap, or at most `slack` of one. Short content goes to the
    /// top left.
    Point withinBounds(Point offset, Size slack = {}) const;
    void moveContainer(Point offset);
    void trackVelocity(float seconds);
    void coast(float seconds);
    void springBack();
    void endDrag();

    Ref<Node> container_;
    Delegate<ScrollViewDelegate> delegate_;
    ScrollDirection direction_ = ScrollDirection::Both;
    bool bounces_ = true;
    bool clips_ = true;
    bool wheelEnabled_ = true;

    bool dragging_ = false;
    bool touchMoved_ = false;
    Point draggedThisFrame_;
    Point velocity_;
};

} // namespace grumbleton::engine
