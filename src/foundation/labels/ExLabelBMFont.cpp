/*
 * Adapts the engine's bitmap-font label to the game: texts pass through expandLineBreaks before
 * the base class gets them, and the current language decides whether lines may break anywhere and
 * how newlines count among the glyphs.
 */
#include "foundation/labels/ExLabelBMFont.h"

#include "data/GameConfigDataManage.h"
#include "data/Settings.h"
#include "foundation/labels/ColorMarkup.h"

namespace grumbleton {
namespace {

bool isChinese() {
    return gameData().getSettingInfo()->CurrentLanguageType == LanguageCode::kChinese;
}

} // namespace

ExLabelBMFont* ExLabelBMFont::create(std::string_view text, std::string_view font, float width,
                                     TextAlignment alignment, Point imageOffset) {
    return make<ExLabelBMFont>(text, font, width, alignment, imageOffset);
}

// The text is expanded here because a virtual call made while the base class is being constructed
// would not reach this class's setString.
ExLabelBMFont::ExLabelBMFont(std::string_view text, std::string_view font, float width,
                             TextAlignment alignment, Point imageOffset)
    : LabelBMFont(expandLineBreaks(text), font, width, alignment, imageOffset) {}

void ExLabelBMFont::setString(std::string_view text) {
    LabelBMFont::setString(expandLineBreaks(text));
}

void ExLabelBMFont::setLineBreakWithoutSpace(bool anywhere) {
    if (isChinese()) {
        LabelBMFont::setLineBreakWithoutSpace(anywhere);
    }
}

void ExLabelBMFont::createFontChars() {
    buildGlyphs(isChinese() ? Newlines::Skipped : Newlines::Counted);
}

} // namespace grumbleton
