#pragma once

#include "foundation/Engine.h"

namespace grumbleton {

/// A scroll view that takes its touches, without swallowing them, at a priority of one's choice.
class ExtScrollView : public ScrollView {
public:
    /// A null container gives an empty layer.
    static ExtScrollView* create(Size viewSize, Node* container, int priority) {
        return make<ExtScrollView>(viewSize, container, priority);
    }
    using ScrollView::ScrollView;
};

/// The scroll view around the MessageLayer of a chat or history panel.
class MessageScrollView : public ExtScrollView {
public:
    static constexpr int kTouchPriority = -137;

    static MessageScrollView* create(Size viewSize, Node* container) {
        return make<MessageScrollView>(viewSize, container, kTouchPriority);
    }
    using ExtScrollView::ExtScrollView;
};

} // namespace grumbleton
