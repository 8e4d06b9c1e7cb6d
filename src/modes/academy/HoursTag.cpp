#include "modes/academy/HoursTag.h"

#include "data/UnitTexts.h"
#include "foundation/Build.h"

namespace grumbleton {
namespace {

/// What the letters keep from the icon's right edge, and their outline beyond the label's box.
constexpr float kEdgeGap = 2;
constexpr float kOutline = 2;

} // namespace

ExLabelBMFont* addHoursTag(Sprite* icon, std::uint8_t hours, float scale) {
    ExLabelBMFont* tag =
        addLabel(icon, shortTimeText(TimeUnit::Hours, hours), {icon->getWidth() - kEdgeGap, 0},
                 {.font = kFontAmount, .scale = scale, .anchor = {1, 0}});
    fitNameToPlate(tag, Size{icon->getWidth() * kHoursTagShare - kEdgeGap - kOutline,
                             lineHeight(kFontAmount, scale)});
    return tag;
}

} // namespace grumbleton
