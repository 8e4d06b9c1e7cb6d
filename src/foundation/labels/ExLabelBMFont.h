#pragma once

#include "foundation/Engine.h"
#include "foundation/labels/Fonts.h"

namespace grumbleton {

/// The game's bitmap-font label. A backslash followed by "n" in its text is a line break. Only in
/// Chinese may lines break inside words, and there a newline uses up no glyph tag.
class ExLabelBMFont : public LabelBMFont {
public:
    static ExLabelBMFont* create(std::string_view text = {}, std::string_view font = {},
                                 float width = kAutomaticWidth,
                                 TextAlignment alignment = TextAlignment::Left,
                                 Point imageOffset = {});
    explicit ExLabelBMFont(std::string_view text = {}, std::string_view font = {},
                           float width = kAutomaticWidth,
                           TextAlignment alignment = TextAlignment::Left, Point imageOffset = {});

    void setString(std::string_view text) override;
    /// Does nothing unless the language is Chinese.
    void setLineBreakWithoutSpace(bool anywhere) override;

protected:
    void createFontChars() override;
};

} // namespace grumbleton
