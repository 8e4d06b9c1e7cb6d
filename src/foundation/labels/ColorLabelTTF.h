#pragma once

#include <string>
#include <vector>

#include "engine/text/RichText.h"
#include "foundation/Engine.h"
#include "foundation/labels/ColorMarkup.h"

namespace grumbleton {

/// Text with colour tags (see ColorMarkup) in a TrueType font, with a drop shadow.
class ColorLabelTTF : public RichText, public ColorMarkup {
public:
    /// With `ignoreSize` the text stays on one line, whatever the width.
    static ColorLabelTTF* create(std::string_view text, std::string_view face, float fontSize,
                                 float width, Color color, bool ignoreSize);
    /// White text of typed parts: see `joinTypedParts`.
    static ColorLabelTTF* create(const std::vector<std::string>& parts,
                                 const std::vector<std::string>& values, std::string_view face,
                                 float fontSize, float width, bool ignoreSize);

    // As for LabelTTF, applied to every run.

    void enableShadow(Size offset, float opacity, float blur);
    void disableShadow();
    void enableStroke(Color color, float size);
    void disableStroke();

private:
    std::vector<LabelTTF*> runs() const;
};

} // namespace grumbleton
