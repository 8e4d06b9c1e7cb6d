#pragma once

#include <string_view>

#include "foundation/Engine.h"

namespace grumbleton {

/// A developer's layer for dragging one node about the screen. It hides no touch from others.
class UiDebugSystem : public Layer, public EditBoxDelegate {
public:
    CREATABLE(UiDebugSystem);
    UiDebugSystem();

    void setAdjustedNode(Node* node) { adjusted_ = node; }

    // Choosing the node by name, from an edit box, has no effect.
    void Add(std::string_view /*name*/, Node* /*node*/) {}
    void UpNode(EditBox* /*box*/) {}
    void FindNode() {}
    void SetNode() {}
    void ResetNode(Node* /*node*/) {}

    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchMoved(const Touch& touch) override;
    bool onWheel(Point, Point) override { return false; }

    void editBoxEditingDidBegin(EditBox* box) override;
    void editBoxEditingDidEnd(EditBox* box) override;
    void editBoxTextChanged(EditBox* box, const std::string& text) override;
    void editBoxReturn(EditBox* box) override;

private:
    WeakRef<Node> adjusted_;
};

} // namespace grumbleton
