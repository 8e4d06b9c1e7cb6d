#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/input/Touch.h"

namespace grumbleton::engine {

class Node;

/// Hands the touch, one at a time, to the nodes that called `enableTouch`. Nodes may come, go and
/// change priority during dispatch; one added during a touch does not get it.
class TouchDispatcher {
public:
    static TouchDispatcher& shared();

    // Input, in world space, from the window or a test.

    void touchBegan(Point location);
    void touchMoved(Point location);
    void touchEnded(Point location);
    void touchCancelled();
    void wheelTurned(Point location, Point notches);

    /// While off, no new touch begins.
    void setDispatchEvents(bool enabled) { enabled_ = enabled; }
    /// The nodes that hold the current touch.
    std::vector<Node*> getClaimants() const;

    // For Node.

    void add(Node* node);
    void remove(Node* node);

    void reset();

private:
    struct Handler {
        Node* node; ///< Null once removed.
    };
    using Handlers = std::vector<std::shared_ptr<Handler>>;

    Handlers inDispatchOrder() const;
    void finish(void (Node::*event)(const Touch&));

    Handlers handlers_; ///< In order of registration.
    Handlers claimants_;
    std::optional<Touch> touch_;
    bool enabled_ = true;
};

} // namespace grumbleton::engine
