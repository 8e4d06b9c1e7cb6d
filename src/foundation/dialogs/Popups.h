#pragma once

#include <string_view>
#include <vector>

#include "foundation/Engine.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"

// The moves that every popup and screen change shares.

namespace grumbleton {

class DialogLayer;

constexpr int kPopupZ = 255;
constexpr int kCurtainTag = 4103;

/// The pop-in: from 0.85 of the node's scale up to 1.05 of it, and back to where it was.
void secondaryLayerAppearAnimation(Node* popup);

/// The popup close: blocks touches, plays the sound (none if empty) and shrinks the popup away.
/// Then calls `finish`, which is to remove it; without one it is simply removed.
void closePopup(Node* popup, NodeCallback finish = {},
                std::string_view sound = sounds::kCloseWindowSmall);

/// How a dialog that dropped in leaves, once however often it is asked (`leaving` is its mark):
/// touches are blocked from `blockerPriority` on, the closing sound and the common disappearance
/// play, and then `onGone`, as it stands by then, is called and the dialog removed.
void leaveDroppedInDialog(Node& dialog, bool& leaving, int blockerPriority,
                          const Callback<>& onGone);

/// Adds a transparent layer that swallows every touch from that priority on.
DialogLayer* addTouchBlocker(Node* parent, int priority, int z = kPopupZ, int tag = kNoTag);

/// The curtain of a screen change: it blocks touches, fades to black, calls `whenDark`, holds
/// briefly, fades out and removes itself. `whenDark` is passed the curtain and may remove it for
/// an immediate reveal.
DialogLayer* dropCurtain(Node* parent, NodeCallback whenDark, int tag = kCurtainTag);

/// The half-transparent black backdrops behind a screen's popups. Each push is paired with one
/// pop, so nested popups take theirs away in reverse order.
class BackdropStack {
public:
    ColorLayer* push(Node* parent, int z);

    /// Does nothing when there is no backdrop.
    void pop();
    int count() const { return static_cast<int>(backdrops_.size()); }

private:
    std::vector<WeakRef<ColorLayer>> backdrops_;
};

} // namespace grumbleton
