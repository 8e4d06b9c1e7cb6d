#pragma once

#include <optional>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/text/FontFactory.h"
#include "engine/text/Label.h"
#include "engine/text/LineBreaker.h"

namespace grumbleton::engine {

/// A label in a TrueType font, for text that a player may have written in any script. A face that
/// is not known (see FontFactory) gives the bundled one. Creation never gives null.
class LabelTTF : public Label {
public:
    /// A width in `dimensions` wraps the text, in the node's own space. The content size is the
    /// dimensions, or the text's own width or height where they are 0.
    static LabelTTF* create(std::string_view text, std::string_view face, float fontSize,
                            Size dimensions = {}, TextAlignment alignment = TextAlignment::Left,
                            VerticalAlignment verticalAlignment = VerticalAlignment::Top);
    LabelTTF(std::string_view text, std::string_view face, float fontSize, Size dimensions = {},
             TextAlignment alignment = TextAlignment::Left,
             VerticalAlignment verticalAlignment = VerticalAlignment::Top);
    bool init() override;

    void setFontName(std::string_view face);
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setDimensions(Size dimensions);
    void setVerticalAlignment(VerticalAlignment alignment);
    /// How wide a line would be in this label's font.
    float measureWidth(std::string_view line) const;

    /// A black copy of the text, `offset` points away; `opacity` runs from 0 to 1.
    void enableShadow(Size offset, float opacity, float blur = 0);
    void disableShadow();
    /// An outline `size` points wide.
    void enableStroke(Color color, float size);
    void disableStroke();
    /// The outline's colour, when there is one at least `size` points wide.
    std::optional<Color> getStrokeColor(float size = 0) const {
        return stroke_ && stroke_->size >= size ? std::optional(stroke_->color) : std::nullopt;
    }
    /// The letters' size as drawn in the node's own space, after any shrinking to fit.
    float getDrawnFontSize() const { return fontSize_ * factor_; }

protected:
    void updateLabel() override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Shadow {
        Size offset;
        float opacity;
        float blur;
    };
    struct Stroke {
        Color color;
        float size;
    };
    /// The text in white, on a picture that reaches `margin` points beyond it on every side.
    struct Mask {
        Ref<Texture> texture;
        float margin = 0;
    };

    float advanceOf(char32_t character) const;
    Size breakText(float wrapWidth);
    /// Renders the mask first if it is out of date.
    void drawMask(Renderer& renderer, const Transform& toWorld, Mask& mask, float grow, Rgba color);
    Mask renderMask(float grow) const;

    TrueTypeFont font_;
    float fontSize_;
    Size dimensions_;
    VerticalAlignment verticalAlignment_;
    std::optional<Shadow> shadow_;
    std::optional<Stroke> stroke_;

    std::u32string characters_;
    std::vector<TextLine> lines_;
    float factor_ = 1;
    Rect textArea_;
    Mask letters_;
    Mask outline_;
};

} // namespace grumbleton::engine
