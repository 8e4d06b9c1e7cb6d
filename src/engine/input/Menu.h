#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace grumbleton::engine {

/// Makes any node, usually a label, an entry of a Menu. It grows while it is pressed.
class MenuItem : public Node {
public:
    static MenuItem* create(Node* face, NodeCallback callback);
    MenuItem(Node* face, NodeCallback callback);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    void setSelected(bool selected);
    void activate() { callback_(this); }

private:
    NodeCallback callback_;
    bool enabled_ = true;
};

/// A layer, at the origin, that activates the MenuItem child on which a touch ends.
class Menu : public Layer {
public:
    static constexpr int kTouchPriority = -128;

    static Menu* create(const std::vector<MenuItem*>& items);
    Menu();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool onWheel(Point, Point) override { return false; }

private:
    MenuItem* itemAt(Point location) const;
    void select(MenuItem* item);

    WeakRef<MenuItem> selected_;
};

} // namespace grumbleton::engine
