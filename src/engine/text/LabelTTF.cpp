/*
 * Draws TrueType text as tinted quads over white pictures of the whole text, called masks.
 * updateLabel breaks and fits the lines, places the text area and discards both masks; the next
 * draw renders the ones it needs and keeps them. The shadow and the letters share one mask, and
 * the stroke has a thicker one of its own. Lines and their widths are stored at fontSize_, so
 * whatever uses them for drawing has to apply factor_.
 */
#include "engine/text/LabelTTF.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Utf8.h"
#include "engine/render/Renderer.h"

namespace grumbleton::engine {
namespace {

// In font sizes. They are the same for every face, so that mixed scripts share a baseline.
constexpr float kLineHeight = 1.25f;
// Measured down from the top of the line: at size 20 a line is 25 points tall and its baseline
// lies 18.8 below its top.
constexpr float kBaseline = 0.94f;
// Room around the text for glyphs that reach beyond their advance or line; without it they would
// be cut off at the picture's edge.
constexpr float kOverhang = 0.2f;
constexpr float kStyleOutline = 0.07f;

constexpr Color kStyleOutlineColor = Color::fromHex(0x1c1008);
constexpr float kLargestFontSize = 512;
/// Pixels per point: sharp on a large or dense screen, and still smooth on a small one.
constexpr float kDensity = 2;
constexpr float kLargestPicture = 4096;

float usableSize(float size, const TrueTypeFont& font) {
    return std::clamp(size > 0 ? size : font.size, 1.0f, kLargestFontSize);
}

// The coverage is read row by row, and its pointer moves on even for pixels outside the picture,
// or the rest of the glyph would shift. Where glyphs overlap, the stronger coverage wins, so a
// faint edge does not erase a neighbour. Equal channels make white with premultiplied alpha.
void stamp(Image& image, const GlyphCoverage& glyph, int penX, int baseline) {
    const std::uint8_t* cover = glyph.pixels.data();
    for (int y = baseline - glyph.top; y < baseline - glyph.top + glyph.height; ++y) {
        for (int x = penX + glyph.left; x < penX + glyph.left + glyph.width; ++x, ++cover) {
            if (x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
                *cover > image.at(x, y).a) {
                image.at(x, y) = {*cover, *cover, *cover, *cover};
            }
        }
    }
}

} // namespace

LabelTTF* LabelTTF::create(std::string_view text, std::string_view face, float fontSize,
                           Size dimensions, TextAlignment alignment,
                           VerticalAlignment verticalAlignment) {
    return make<LabelTTF>(text, face, fontSize, dimensions, alignment, verticalAlignment);
}

LabelTTF::LabelTTF(std::string_view text, std::string_view face, float fontSize, Size dimensions,
                   TextAlignment alignment, VerticalAlignment verticalAlignment)
    : Label(text, alignment),
      font_(FontFactory::instance()->find(face)),
      fontSize_(usableSize(fontSize, font_)),
      dimensions_(dimensions),
      verticalAlignment_(verticalAlignment) {}

bool LabelTTF::init() {
    if (font_.style == FontStyle::Outlined) {
        enableStroke(kStyleOutlineColor, fontSize_ * kStyleOutline);
    }
    updateLabel();
    return true;
}

void LabelTTF::setFontName(std::string_view face) {
    font_ = FontFactory::instance()->find(face);
    updateLabel();
}

void LabelTTF::setFontSize(float size) {
    fontSize_ = usableSize(size, font_);
    updateLabel();
}

void LabelTTF::setDimensions(Size dimensions) {
    dimensions_ = dimensions;
    updateLabel();
}

void LabelTTF::setVerticalAlignment(VerticalAlignment alignment) {
    verticalAlignment_ = alignment;
    updateLabel();
}

// A shadow changes neither the layout nor a mask, since it is drawn from the letters' mask.
void LabelTTF::enableShadow(Size offset, float opacity, float blur) {
    markChanged();
    shadow_ = Shadow{offset, opacity, blur};
}

void LabelTTF::disableShadow() {
    markChanged();
    shadow_.reset();
}

void LabelTTF::enableStroke(Color color, float size) {
    markChanged();
    stroke_ = Stroke{color, size};
    // The stroke's width is part of the rendered mask, so the old one cannot be reused. The colour
    // is applied when drawing.
    outline_ = {};
}

void LabelTTF::disableStroke() {
    markChanged();
    stroke_.reset();
}

float LabelTTF::advanceOf(char32_t character) const {
    FontFace* face = font_.faceFor(character);
    return face != nullptr ? face->getAdvance(character) * fontSize_ : 0;
}

// Gives the width at the full font size, before any shrinking to fit, and does not break at
// newlines.
float LabelTTF::measureWidth(std::string_view line) const {
    float width = 0;
    for (const char32_t character : utf::decode(line)) {
        width += advanceOf(character);
    }
    return width;
}

// Also replaces lines_, so the last call decides which lines are drawn.
Size LabelTTF::breakText(float wrapWidth) {
    lines_ = breakLines(characters_, wrapWidth, LineBreaks::BetweenWordsOrAny,
                        [this](char32_t, char32_t character) { return advanceOf(character); });
    // Even an empty label is one line tall.
    Size size{0, std::max<std::size_t>(lines_.size(), 1) * kLineHeight * fontSize_};
    for (const TextLine& line : lines_) {
        size.width = std::max(size.width, line.width);
    }
    return size;
}

void LabelTTF::updateLabel() {
    markChanged();
    characters_ = utf::decode(getString());
    const Fit fit = findFit(dimensions_.width, [this](float width) { return breakText(width); });
    factor_ = fit.factor;
    float wrapWidth = fit.wrapWidth;
    if (getBalancedLines()) {
        wrapWidth =
            balancedWidth(characters_, wrapWidth, LineBreaks::BetweenWordsOrAny,
                          [this](char32_t, char32_t character) { return advanceOf(character); });
    }
    // The search for a fit leaves lines_ as its last attempt broke them, so the text is broken
    // once more at the chosen width.
    const Size text = breakText(wrapWidth) * factor_;
    const Size content{dimensions_.width > 0 ? dimensions_.width : text.width,
                       dimensions_.height > 0 ? dimensions_.height : text.height};
    // The y axis points up, so all spare height goes below text aligned to the top. With 100
    // points for a text of 50, below is 50, 25 or 0 for top, center or bottom. Top-aligned text
    // that is too tall gets a negative value and runs out at the bottom.
    float below = content.height - text.height;
    if (verticalAlignment_ == VerticalAlignment::Center) {
        below /= 2;
    } else if (verticalAlignment_ == VerticalAlignment::Bottom) {
        below = 0;
    }
    textArea_ = {Point{lineOffset(text.width, content.width), below}, text};
    letters_ = {};
    outline_ = {};
    setContentSize(content);
}

LabelTTF::Mask LabelTTF::renderMask(float grow) const {
    const float size = fontSize_ * factor_;
    // At size 20 with a stroke of 1.4 this is 4 + 1.4, rounded up to 6.
    const float margin = std::ceil(size * kOverhang + grow);
    const Size area{textArea_.size.width + 2 * margin, textArea_.size.height + 2 * margin};
    // A text area 3000 points wide gets 4095 / 3000 = 1.365 pixels per point instead of 2. The
    // spare pixel leaves room for rounding up below.
    const float density =
        std::min(kDensity, (kLargestPicture - 1) / std::max(area.width, area.height));
    Image image(static_cast<int>(std::ceil(area.width * density)),
                static_cast<int>(std::ceil(area.height * density)));
    float baseline = margin + kBaseline * size;
    for (const TextLine& line : lines_) {
        float pen = margin + lineOffset(line.width * factor_, textArea_.size.width);
        for (std::size_t index = line.begin; index < line.end; ++index) {
            const char32_t character = characters_[index];
            if (FontFace* face = font_.faceFor(character)) {
                // The glyph is stamped at a whole pixel and rendered with the remainder, which
                // keeps the spacing even: a pen at 10.3 with density 2 gives column 20 and 0.6 of
                // a pixel.
                const float column = std::floor(pen * density);
                stamp(
                    image,
                    face->render(character, size * density, pen * density - column, grow * density),
                    static_cast<int>(column), static_cast<int>(std::lround(baseline * density)));
                pen += face->getAdvance(character) * size;
            }
        }
        baseline += kLineHeight * size;
    }
    return {Texture::create(std::move(image), density), margin};
}

void LabelTTF::drawMask(Renderer& renderer, const Transform& toWorld, Mask& mask, float grow,
                        Rgba color) {
    // The thickness counts only when the mask is rendered, so a given mask must be used with the
    // same grow until it is discarded.
    if (mask.texture == nullptr) {
        mask = renderMask(grow);
    }
    const Size size = mask.texture->getContentSize();
    // The mask is aligned by its top left corner, where rendering began, so that pixels added by
    // rounding up fall to the right and bottom.
    const Point corner{textArea_.minX() - mask.margin,
                       textArea_.maxY() + mask.margin - size.height};
    renderer.drawQuad({mask.texture, kBlendNormal, Shader::Normal},
                      Quad::make({corner, size}, {0, 0, 1, 1}, color.premultiplied()), toWorld);
}

void LabelTTF::draw(Renderer& renderer, const Transform& toWorld) {
    // An empty text is one line tall but has no width, so there is nothing to render.
    if (textArea_.size.isEmpty()) {
        return;
    }
    const int opacity = getDisplayedOpacity();
    if (shadow_) {
        // Four faint copies around the offset stand in for a blur, and add up to the opacity.
        constexpr std::array<Point, 4> kSpread = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
        // For an opacity of 0.5 each copy gets 1 - 0.5^0.25, about 0.16, and four on top of each
        // other let 0.84^4, about half, show through. The clamp keeps the base of the root from
        // going negative.
        const float each = 1 - std::pow(1 - std::clamp(shadow_->opacity, 0.0f, 1.0f), 0.25f);
        for (const Point direction : kSpread) {
            const Point offset = Point{shadow_->offset.width, shadow_->offset.height} +
                                 direction * shadow_->blur / 2;
            drawMask(renderer, toWorld * Transform::translation(offset), letters_, 0,
                     {kBlack, static_cast<int>(static_cast<float>(opacity) * each)});
        }
    }
    // Drawn between shadow and letters, because its mask covers the letters' area too and would
    // hide them if it came last.
    if (stroke_) {
        drawMask(renderer, toWorld, outline_, stroke_->size, {stroke_->color, opacity});
    }
    drawMask(renderer, toWorld, letters_, 0, {getDisplayedColor(), opacity});
}

} // namespace grumbleton::engine
