#pragma once

#include <string_view>

#include "foundation/Engine.h"

// What the choice popups of a battle have in common.

namespace grumbleton {

class EventDialogLayer;

/// Whatever can be tapped in a popup takes this priority, which is ahead of the backdrop's.
constexpr int kChoiceItemPriority = -21;

inline constexpr const char* kChoiceShadowPicture = "1v1_shadow00.png";
/// How far the shadow fades out at each side: a band that must reach the window's edges at full
/// strength is this much wider than the window on each side.
constexpr float kChoiceShadowFade = 18;
inline constexpr const char* kDescriptionPicture =
    "gameui_background_heroselection_1v1_herodescription2.png";

/// Dims the table and keeps touches from it. Returns the layer that catches them.
EventDialogLayer* addChoiceBackdrop(Node* popup, int alpha);

struct ChoiceTitle {
    float y = 0;

    float bandMargin = 0; ///< How much wider than the words the band is.
    float scale = 1.3F;
    int z = 6;
};

/// The heading of a popup, on its band.
void addChoiceTitle(Node* popup, std::string_view text, const ChoiceTitle& layout);

} // namespace grumbleton
