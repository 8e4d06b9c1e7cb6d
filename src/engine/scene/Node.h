#pragma once

#include <any>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/input/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scheduler.h"

namespace grumbleton::engine {

class DrawingCache;
struct ActionRun;

inline constexpr int kNoTag = std::numeric_limits<int>::min();

/// Flags for `Node::allowLayout`.
namespace LayoutLicence {
/// Its words may lie over, or under, other words of the same layer.
inline constexpr unsigned Overlap = 1;
/// Its words may reach beyond the picture that they stand on.
inline constexpr unsigned RunOut = 2;
/// Its words are greyed, as a control that cannot be used yet.
inline constexpr unsigned Greyed = 4;
} // namespace LayoutLicence

/// An element of the scene graph. Its own space has its origin at the bottom left of its content;
/// its position is where its anchor lies in the parent's space.
///
/// A node may remove itself or any other node inside any callback: a removed node lives to the
/// end of the frame. A pointer kept longer than that must be a WeakRef.
class Node : public Object {
public:
    CREATABLE(Node);
    Node();
    ~Node() override;

    // Placement

    Point getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setPosition(Point position);
    void setPosition(float x, float y) { setPosition(Point{x, y}); }
    void setPositionX(float x) { setPosition(Point{x, position_.y}); }
    void setPositionY(float y) { setPosition(Point{position_.x, y}); }

    /// A fraction of the content size: (0, 0) for a plain node, the centre for sprites and layers.
    Point getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Point anchor);
    Point getAnchorPointInPoints() const;
    /// When on, as for layers, the position is that of the bottom left corner and the anchor is
    /// only the centre of scaling and rotation.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    /// Unscaled.
    Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);
    float getWidth() const { return contentSize_.width; }
    float getHeight() const { return contentSize_.height; }
    /// The middle of the content in the node's own space: where a centred child goes.
    Point getContentCenter() const { return contentSize_.center(); }

    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setScale(float scale) { setScale(scale, scale); }
    virtual void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, scaleY_); }
    void setScaleY(float y) { setScale(scaleX_, y); }

    /// Degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees);
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }
    void setSkewX(float degrees);
    void setSkewY(float degrees);
    /// Draws the node as seen from `angle` degrees off its front: 90 is edge-on, 180 mirrored.
    /// `direction` 0 turns it about the vertical axis, 90 or -90 about the horizontal one. Touch
    /// areas and conversions are not affected.
    void setOrbit(float angle, float direction = 0);
    float getOrbitAngle() const { return orbitAngle_; }

    // Spaces

    const Transform& getNodeToParentTransform() const;
    Transform getNodeToWorldTransform() const;
    Point convertToWorldSpace(Point local) const;
    Point convertToNodeSpace(Point world) const;
    /// The same two with local points measured from the anchor.
    Point convertToWorldSpaceFromAnchor(Point local) const;
    Point convertToNodeSpaceFromAnchor(Point world) const;
    Point getWorldPosition() const;
    /// The upright box around the content, in the parent's space.
    Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;
    bool containsWorldPoint(Point world) const;

    // Appearance

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { changeLook(visible_, visible); }
    /// Whether this node and all its ancestors are visible.
    bool isVisibleInTree() const;

    Color getColor() const { return color_; }
    virtual void setColor(Color color) { changeLook(color_, color); }
    /// 0 to 255.
    int getOpacity() const { return opacity_; }
    virtual void setOpacity(int opacity) { changeLook(opacity_, toChannel(opacity)); }
    /// Off by default. When on, this node's displayed value multiplies its direct children's.
    void setCascadeColorEnabled(bool enabled) { changeLook(cascadeColor_, enabled); }
    void setCascadeOpacityEnabled(bool enabled) { changeLook(cascadeOpacity_, enabled); }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    Color getDisplayedColor() const;
    int getDisplayedOpacity() const;
    /// Displayed colour and opacity, premultiplied: what `draw` puts into its vertices.
    Rgba getVertexColor() const;

    /// The text this node itself shows, if it is a label or an input.
    virtual std::string getDisplayedText() const { return {}; }

    // Layout

    /// What a screen's layout check accepts of this node and everything in it, on purpose: a tip
    /// that stands over a button, a badge that reaches over a card's rim. Flags of
    /// `LayoutLicence`, and why, for the check's report.
    void allowLayout(unsigned licences, std::string reason) {
        layoutLicences_ |= licences;
        layoutReason_ = std::move(reason);
    }
    unsigned getLayoutLicences() const { return layoutLicences_; }
    const std::string& getLayoutReason() const { return layoutReason_; }

    // Identity

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    void setUserData(std::any data) { userData_ = std::move(data); }
    /// A default T when no T is stored.
    template <class T>
    T getUserData() const {
        const T* value = std::any_cast<T>(&userData_);
        return value != nullptr ? *value : T{};
    }

    // Tree

    /// Returns the child. Without `z` or `tag` it keeps its own. Null is ignored; a child that has
    /// another parent is moved, with its actions and timers.
    template <class T>
    T* addChild(T* child) {
        return child != nullptr ? addChild(child, child->getZOrder()) : nullptr;
    }
    template <class T>
    T* addChild(T* child, int z) {
        return child != nullptr ? addChild(child, z, child->getTag()) : nullptr;
    }
    template <class T>
    T* addChild(T* child, int z, int tag) {
        if (child != nullptr) {
            attachChild(child, z, tag);
        }
        return child;
    }
    template <class T, class... Order>
    T* addChild(const Ref<T>& child, Order... zAndTag) {
        return addChild(child.get(), zAndTag...);
    }
    template <class T, class... Order>
    T* addChild(const WeakRef<T>& child, Order... zAndTag) {
        return addChild(child.get(), zAndTag...);
    }
    /// Positions the child and adds it.
    template <class T>
    T* addChildAt(T* child, Point position, int z = 0, int tag = kNoTag) {
        if (child != nullptr) {
            static_cast<Node*>(child)->setPosition(position);
            attachChild(child, z, tag == kNoTag ? child->getTag() : tag);
        }
        return child;
    }

    Node* getParent() const { return parent_; }
    /// The first child in drawing order with that tag; null if there is none or it is not a T.
    template <class T = Node>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    /// A snapshot in drawing order, so it is safe to add and remove while walking it.
    std::vector<Node*> getChildren() const;
    int getChildrenCount() const { return static_cast<int>(children_.size()); }

    /// With `cleanup` the actions and timers of the child and its descendants stop at once;
    /// without, they wait for the next parent. A node that is not a child, or a missing tag, is
    /// ignored.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);

    /// Lower z draws first, negative z behind the parent, equal z in order of arrival.
    int getZOrder() const { return z_; }
    /// Counts as a new arrival.
    void setZOrder(int z);

    // Life cycle. An override calls the base, which passes the event on to the children.

    /// Whether the node is in the running scene.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    /// Stops the actions and timers of this node and its descendants.
    virtual void cleanup();

    // Actions (see Actions.h). They advance only while the node is in the running scene.

    void runAction(Action action, int tag = kNoTag);
    /// Short for `runAction(sequence(delay(seconds), call(callback)))`.
    void runAfter(float seconds, NodeCallback callback, int tag = kNoTag);
    /// Stops the oldest action with that tag.
    void stopActionByTag(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    int getNumberOfRunningActions() const;
    /// Holds this node's actions until they are resumed or the node enters a scene again.
    void pauseActions() { actionsPaused_ = true; }
    void resumeActions() { actionsPaused_ = false; }
    bool areActionsPaused() const { return actionsPaused_; }

    // Timers. They count only while the node is in the running scene and fire at most once a frame;
    // 0 seconds means the next frame. Arming a key again restarts it. A member operation takes the
    // elapsed seconds or nothing.

    template <class Owner, class Function>
    void schedule(Function Owner::*member, float interval = 0) {
        schedule(member, {static_cast<Owner*>(this), member}, interval);
    }
    template <class Owner, class Function>
    void scheduleOnce(Function Owner::*member, float delay) {
        scheduleOnce(member, {static_cast<Owner*>(this), member}, delay);
    }
    /// Fires after `delay` (after `interval` when that is 0) and then `repeats` more times.
    template <class Owner, class Function>
    void scheduleRepeats(Function Owner::*member, float interval, int repeats, float delay = 0) {
        scheduleRepeats(member, {static_cast<Owner*>(this), member}, interval, repeats, delay);
    }
    /// The same three for a lambda, or for a component's operation run on this node's time.
    void schedule(TimerKey key, TimerCallback callback, float interval = 0);
    void scheduleOnce(TimerKey key, TimerCallback callback, float delay);
    void scheduleRepeats(TimerKey key, TimerCallback callback, float interval, int repeats,
                         float delay = 0);
    void unschedule(const TimerKey& key);
    void unscheduleAll();
    bool isScheduled(const TimerKey& key) const;

    /// Calls `update` every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    // Touch. The lowest priority number is asked first, among equals the latest registered.
    // Visibility and drawing order play no role: `onTouchBegan` decides.

    /// The node is registered whenever it is in the running scene, before its children.
    void enableTouch(int priority, bool swallows);
    void disableTouch();
    bool isTouchEnabled() const { return touchEnabled_; }
    int getTouchPriority() const { return touchPriority_; }
    /// Keeps a touch that the node has claimed.
    virtual void setTouchPriority(int priority);
    bool isSwallowingTouches() const { return swallowsTouches_; }

    /// True claims the touch: its moves and its end come here, and if the node swallows touches
    /// nobody else is asked.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    /// The mouse wheel, offered in touch order until a node returns true. `notches` is positive
    /// upwards and to the right.
    virtual bool onWheel(Point /*location*/, Point /*notches*/) { return false; }

    // Drawing

    /// Draws the node and its descendants, if visible.
    void visit(Renderer& renderer, const Transform& parentToWorld);

    /// Tells the frame loop, and the cached drawings this node is part of, that it looks different.
    /// The setters here call it; a subclass calls it wherever its own drawing changes.
    void markChanged();
    /// Draws the node's tree once into a texture of the part of the window that it covers, and
    /// from then on only that texture, until something in the tree changes; while it changes on
    /// every frame, the tree is drawn as it is. For layers that stay still while others move:
    /// semi-transparent parts may differ by a step of rounding, blending that reads the
    /// destination's alpha sees that of the texture, and the first layer of a scene shows exactly.
    void setCachedDrawing(bool cached);
    bool isCachedDrawing() const { return cache_ != nullptr; }
    /// How often the cached drawing was drawn again; for tests and measurements.
    int getCacheRedrawCount() const;
    /// For a tree that changes often by itself, such as a flickering glow or a busy figure: where
    /// the window draws only what changed, what is drawn below it and what above it (up to the next
    /// such tree) are each kept as a picture, so that its change costs a blend of those pictures
    /// and itself instead of every layer around it. Within a clip, a scissor or a cached drawing it
    /// is drawn as usual.
    void setDrawnApart(bool apart);
    bool isDrawnApart() const { return drawnApart_; }

protected:
    /// Sets a value of the node's looks, and marks the change when it is one.
    template <class T>
    void changeLook(T& field, const T& value) {
        if (!(field == value)) {
            field = value;
            markChanged();
        }
    }

    /// Draws the node's own content. Must not change the tree.
    virtual void draw(Renderer&, const Transform& /*toWorld*/) {}
    /// Draws the children behind, the node, and the children in front. Override to clip them.
    virtual void drawTree(Renderer& renderer, const Transform& toWorld);
    /// What every `addChild` ends in. Override to redirect children into a container.
    virtual void attachChild(Node* child, int z, int tag);

    /// Life-cycle events for a node that this one holds outside its children, such as a stencil.
    static void sendEnter(Node& node);
    static void sendTransitionFinished(Node& node);
    static void sendExit(Node& node);

private:
    friend class Director;
    friend class DrawingCache;

    template <class T>
    void changePlacement(T& field, const T& value) {
        if (!(field == value)) {
            field = value;
            transformStale_ = true;
            markChanged();
        }
    }

    Node* findChild(int tag) const;
    void insertInOrder(Ref<Node> child);
    Transform orbitTransform() const;
    void forEachChild(void (*operation)(Node&));

    Point position_;
    Point anchor_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    float skewX_ = 0;
    float skewY_ = 0;
    float orbitAngle_ = 0;
    float orbitDirection_ = 0;
    mutable Transform transform_;
    mutable bool transformStale_ = false;
    bool ignoreAnchor_ = false;

    bool visible_ = true;
    bool drawnApart_ = false;
    bool cascadeColor_ = false;
    bool cascadeOpacity_ = false;
    Color color_;
    std::uint8_t opacity_ = 255;

    bool entered_ = false;
    bool transitionFinished_ = false;
    bool running_ = false;
    bool actionsPaused_ = false;
    bool touchEnabled_ = false;
    bool swallowsTouches_ = false;
    int touchPriority_ = 0;

    int z_ = 0;
    int tag_ = kNoTag;
    std::any userData_;
    unsigned layoutLicences_ = 0;
    std::string layoutReason_;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<std::shared_ptr<ActionRun>> actions_;
    std::vector<std::shared_ptr<Scheduler::Timer>> timers_;
    std::unique_ptr<DrawingCache> cache_;
    /// What the tree drew when the window last noted it, and whether it changed since.
    std::unique_ptr<TreeNotes> notes_;
    bool changedSinceNoted_ = true;
};

} // namespace grumbleton::engine
