#pragma once

#include <string>
#include <vector>

#include "foundation/labels/ColorMarkup.h"
#include "foundation/labels/ExLabelBMFont.h"

namespace grumbleton {

/// A bitmap-font label whose text may hold colour tags (see ColorMarkup). Tagged characters keep
/// their colour through wrapping, scaling and `setColor`, which colours only the rest.
class ColorLabelBMFont : public ExLabelBMFont, public ColorMarkup {
public:
    /// `width` is as drawn, whatever scale the label is given.
    static ColorLabelBMFont* create(std::string_view text, std::string_view font,
                                    Color color = kWhite, float width = kAutomaticWidth,
                                    TextAlignment alignment = TextAlignment::Left);
    /// A white caption of typed parts: see `joinTypedParts`.
    static ColorLabelBMFont* create(const std::vector<std::string>& parts,
                                    const std::vector<std::string>& values);
    ColorLabelBMFont(std::string_view text, std::string_view font, Color color, float width,
                     TextAlignment alignment, Point imageOffset = {});
    bool init() override { return initWithString(source_); }

    /// Takes marked-up text; `getString` gives it back without its tags.
    void setString(std::string_view text) override { initWithString(text); }
    const std::string& getSourceText() const { return source_; }

    /// Unlike every other node's, this is the size as drawn, scale included. `getWidth`,
    /// `getHeight` and a const or base pointer still give the unscaled size.
    Size getContentSize() { return getDrawnSize(); }
    using ExLabelBMFont::getContentSize;

protected:
    Color colorAt(int index) const override;

private:
    /// The characters [first, end) of the shown text.
    struct ColorLabelInfo {
        Color color;
        int first;
        int end;
    };

    bool initWithString(std::string_view text);

    std::string source_;
    std::vector<ColorLabelInfo> ranges_;
};

} // namespace grumbleton
