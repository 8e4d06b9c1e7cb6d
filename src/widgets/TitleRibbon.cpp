#include "widgets/TitleRibbon.h"

#include <algorithm>

namespace grumbleton {
namespace {

/// Of the picture's height, the band's; the forked ends hang below it.
constexpr float kBandShare = 0.78F;
/// The band's top rim, and the margin that the words keep inside the band's rims.
constexpr float kTopRim = 1.5F;
constexpr float kWordsMargin = 4;

} // namespace

Rect titleRibbonBand(const Sprite& ribbon) {
    const Size size = ribbon.getContentSize();
    // Each end folds back under the band for four fifths of its length.
    const float end = std::min(size.height * 0.8F, size.width / 6) * 0.8F;
    const float band = size.height * kBandShare;
    return Rect{Point{end, size.height - band}, Size{size.width - 2 * end, band - kTopRim}};
}

float titleRibbonRoom(const Sprite& ribbon) {
    return titleRibbonBand(ribbon).size.width - 2 * kWordsMargin;
}

ExLabelBMFont* addRibbonTitle(Sprite* ribbon, std::string_view text, LabelOptions options) {
    const Rect band = titleRibbonBand(*ribbon);
    const float room = titleRibbonRoom(*ribbon);
    options.fitWidth = options.fitWidth > 0 ? std::min(options.fitWidth, room) : room;
    ExLabelBMFont* title = addLabel(ribbon, text, band.center(), options);
    const float height = title->getBoundingBox().size.height;
    const float tallest = band.size.height - 2 * kWordsMargin;
    if (height > tallest) {
        title->setScale(title->getScaleX() * tallest / height,
                        title->getScaleY() * tallest / height);
    }
    return title;
}

} // namespace grumbleton
