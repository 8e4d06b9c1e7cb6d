/*
 * Moves one chosen node along with a dragged touch and logs what happens in edit boxes. The node
 * is held weakly, so the layer does not keep it alive.
 */
#include "foundation/debug/UiDebugSystem.h"

#include <cmath>

#include "base/Log.h"

namespace grumbleton {
namespace {

constexpr int kTouchPriority = 2;
constexpr float kSmallestMove = 0.1F;

} // namespace

UiDebugSystem::UiDebugSystem() {
    enableTouch(kTouchPriority, false);
}

void UiDebugSystem::onTouchMoved(const Touch& touch) {
    // Nothing has been chosen, or the node is gone.
    if (!adjusted_) {
        return;
    }
    // The node's position is taken as its lower left corner: at (100, 50) and 80 by 40 in size, it
    // follows touches between 100 and 180 across and 50 and 90 up.
    const Point within = touch.getLocation() - adjusted_->getPosition();
    const bool isInside = within.x > 0 && within.x < adjusted_->getWidth() && within.y > 0 &&
                          within.y < adjusted_->getHeight();
    const Point move = touch.getDelta();
    // More than 0.1 along either axis is enough; smaller jitter is ignored.
    if (isInside && (std::abs(move.x) > kSmallestMove || std::abs(move.y) > kSmallestMove)) {
        adjusted_->setPosition(adjusted_->getPosition() + move);
    }
}

void UiDebugSystem::editBoxEditingDidBegin(EditBox* box) {
    logDebug("editing began: {}", box->getText());
}

void UiDebugSystem::editBoxEditingDidEnd(EditBox* box) {
    logDebug("editing ended: {}", box->getText());
}

void UiDebugSystem::editBoxTextChanged(EditBox* box, const std::string& text) {
    logDebug("text changed: {}", text);
    UpNode(box);
}

void UiDebugSystem::editBoxReturn(EditBox* box) {
    logDebug("returned: {}", box->getText());
}

} // namespace grumbleton
