/*
 * Lays out text in a bitmap font as one child sprite for each character the font can show. A
 * change of font or wrapping leads through createFontChars to buildGlyphs, which tries wrap
 * widths, settles the lines, then places sprites reused from glyphs_ and drops the surplus. A
 * colour change skips the layout and recolours those sprites through colorAt. When drawing, the
 * label paints the outlines of its glyphs itself, and the sprites paint their letters as its
 * children.
 */
#include "engine/text/LabelBMFont.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "base/Utf8.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/LineBreaker.h"

namespace grumbleton::engine {
namespace {

/// A dark outline around dark letters only fattens them. Strong reds and blues have little
/// brightness but still stand out from it.
bool wantsOutline(Color color) {
    // The weights add up to 1000, so brightness runs from 0 to 255. Pure red gives 299 * 255 /
    // 1000 = 76, too dark for the first test, but its 255 passes the second. A brown of 90, 50, 20
    // gives 58 and fails both.
    const int brightness = (299 * color.r + 587 * color.g + 114 * color.b) / 1000;
    return brightness >= 105 || std::max({color.r, color.g, color.b}) >= 215;
}

} // namespace

/// Its colour is its own rather than a tint of the label's, so that a red word can stand in dark
/// text. What cascades onto the label still reaches it.
class GlyphSprite : public Sprite {
public:
    CREATABLE(GlyphSprite);

    void show(Texture* texture, const BitmapFont::Glyph& glyph, Point imageOffset, int index) {
        const Rect rect{glyph.rect.origin + imageOffset, glyph.rect.size};
        // A reused sprite that still shows the same part of the same picture keeps its frame. The
        // outline and index are stored regardless, as the index may change while the letter does
        // not.
        if (getTexture() != texture || getTextureRect() != rect) {
            setDisplayFrame(SpriteFrame::create(texture, rect));
        }
        outlineRect_ = {glyph.outlineRect.origin + imageOffset, glyph.outlineRect.size};
        index_ = index;
    }

    int getIndex() const { return index_; }

    bool hasOutline() const { return !outlineRect_.size.isEmpty(); }

    // Runs inside the label's own draw, so the sprite's transform has to be applied here. White
    // leaves the outline's colours as they are in the picture.
    void drawOutline(Renderer& renderer, const Transform& labelToWorld, int opacity) const {
        if (isVisible() && !outlineRect_.size.isEmpty()) {
            drawPart(renderer, outlineRect_, kWhite, opacity,
                     labelToWorld * getNodeToParentTransform());
        }
    }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override {
        Color color = getColor();
        // The parent is the label, whose colour the glyph already got through colorAt, so the tint
        // is taken from the node above it. A channel of 200 under a tint of 128 becomes 200 * 128
        // / 255 = 100.
        const Node* holder = getParent() != nullptr ? getParent()->getParent() : nullptr;
        if (holder != nullptr && holder->isCascadeColorEnabled()) {
            const Color tint = holder->getDisplayedColor();
            color = {color.r * tint.r / 255, color.g * tint.g / 255, color.b * tint.b / 255};
        }
        drawPart(renderer, getTextureRect(), color, getDisplayedOpacity(), toWorld);
    }

private:
    void drawPart(Renderer& renderer, const Rect& part, Color color, int opacity,
                  const Transform& toWorld) const {
        if (getTexture() == nullptr || part.size.isEmpty()) {
            return;
        }
        const Quad quad = Quad::make({Point{}, part.size}, getTexture()->toCoordinates(part),
                                     Rgba(color, opacity).premultiplied());
        renderer.drawQuad(getMaterial(), quad, toWorld);
    }

    Rect outlineRect_;
    int index_ = 0;
};

struct LabelBMFont::Block {
    std::vector<TextLine> lines;
    Size size;
};

LabelBMFont* LabelBMFont::create(std::string_view text, std::string_view font, float width,
                                 TextAlignment alignment, Point imageOffset) {
    return make<LabelBMFont>(text, font, width, alignment, imageOffset);
}

LabelBMFont::LabelBMFont(std::string_view text, std::string_view font, float width,
                         TextAlignment alignment, Point imageOffset)
    : Label(text, alignment),
      fontName_(font),
      font_(font.empty() ? std::make_shared<BitmapFont>() : BitmapFont::load(font)),
      wrapWidth_(width),
      imageOffset_(imageOffset) {}

// Defined here because the header only declares GlyphSprite, while glyphs_ is destroyed where the
// type is complete.
LabelBMFont::~LabelBMFont() = default;

bool LabelBMFont::init() {
    // The first layout waits for init: a virtual call made in the constructor would not reach a
    // subclass's createFontChars or colorAt.
    updateLabel();
    return true;
}

void LabelBMFont::setWrapWidth(float width) {
    wrapWidth_ = width;
    updateLabel();
}

void LabelBMFont::setLineBreakWithoutSpace(bool anywhere) {
    breakAnywhere_ = anywhere;
    updateLabel();
}

void LabelBMFont::setFntFile(std::string_view font) {
    fontName_ = font;
    font_ = BitmapFont::load(font);
    updateLabel();
}

void LabelBMFont::setColor(Color color) {
    Label::setColor(color);
    recolorGlyphs();
}

void LabelBMFont::recolorGlyphs() {
    for (GlyphSprite* glyph : glyphs_) {
        glyph->setColor(colorAt(glyph->getIndex()));
    }
}

// A character without a glyph takes no room, which matches buildGlyphs, where it moves the pen by
// nothing. The two must agree, or lines would be broken at widths other than those drawn.
float LabelBMFont::advance(char32_t previous, char32_t character) const {
    const BitmapFont::Glyph* glyph = font_->findGlyph(character);
    return glyph != nullptr ? glyph->advance + font_->getKerning(previous, character) : 0;
}

LineBreaks LabelBMFont::lineBreaks() const {
    return breakAnywhere_ ? LineBreaks::Anywhere : LineBreaks::BetweenWords;
}

LabelBMFont::Block LabelBMFont::measure(std::u32string_view text, float wrapWidth) const {
    Block block;
    block.lines = breakLines(
        text, wrapWidth, lineBreaks(),
        [this](char32_t previous, char32_t character) { return advance(previous, character); });
    for (TextLine& line : block.lines) {
        // The overhang of the last glyph is added after the lines are broken, so a line can come
        // out slightly wider than wrapWidth. A blank line has no last glyph but still adds its
        // height below.
        if (line.end > line.begin) {
            const BitmapFont::Glyph* last = font_->findGlyph(text[line.end - 1]);
            line.width += last != nullptr ? font_->getOverhang(*last) : 0;
        }
        block.size.width = std::max(block.size.width, line.width);
        block.size.height += font_->getLineHeight();
    }
    return block;
}

// Slots must be asked for in order from 0, since a slot is created only when it is the next one
// after the end of glyphs_.
GlyphSprite* LabelBMFont::glyphSprite(std::size_t slot, int tag) {
    if (slot == glyphs_.size()) {
        glyphs_.emplace_back(GlyphSprite::create());
    }
    GlyphSprite* sprite = glyphs_[slot];
    // True for a new sprite, and for one that was taken off the label while glyphs_ still held it.
    if (sprite->getParent() != this) {
        addChild(sprite, tag, tag);
    } else if (sprite->getTag() != tag) {
        sprite->setTag(tag);
        sprite->setZOrder(tag);
    }
    return sprite;
}

void LabelBMFont::buildGlyphs(Newlines newlines) {
    const std::u32string text = utf::decode(getString());
    // The wrap width is meant as drawn, so it is divided by the scale: 300 at a scale of 2 wraps
    // at 150. A scale of 0 would divide by zero and, like a width that is not positive, gives 0,
    // which means no wrapping.
    const bool wraps = wrapWidth_ > 0 && getScaleX() != 0;
    const Fit fit = findFit(wraps ? wrapWidth_ / std::abs(getScaleX()) : 0,
                            [&](float width) { return measure(text, width).size; });
    float wrapWidth = fit.wrapWidth;
    if (getBalancedLines()) {
        wrapWidth = balancedWidth(
            text, wrapWidth, lineBreaks(),
            [this](char32_t previous, char32_t character) { return advance(previous, character); });
    }
    const Block block = measure(text, wrapWidth);

    std::size_t used = 0;
    std::size_t skippedTags = 0;
    std::size_t lastEnd = 0;
    float top = block.size.height;
    for (const TextLine& line : block.lines) {
        // Newlines lie in the gaps between lines, so they are counted from the end of one line to
        // the start of the next. In "ab\ncd" the c has index 3 and, with one newline skipped, tag
        // 2. Its colour is still looked up by index 3.
        if (newlines == Newlines::Skipped) {
            skippedTags += std::count(text.begin() + lastEnd, text.begin() + line.begin, U'\n');
        }
        float pen = lineOffset(line.width, block.size.width);
        for (std::size_t index = line.begin; index < line.end; ++index) {
            const BitmapFont::Glyph* glyph = font_->findGlyph(text[index]);
            // The tag of a missing character stays unused, but no slot is spent on it, so the
            // sprites in glyphs_ stay without gaps.
            if (glyph == nullptr) {
                logWarning("The font {} lacks U+{:04X}", fontName_, std::uint32_t{text[index]});
                continue;
            }
            pen += index > line.begin ? font_->getKerning(text[index - 1], text[index]) : 0;
            GlyphSprite* sprite = glyphSprite(used++, static_cast<int>(index - skippedTags));
            sprite->show(font_->getTexture(), *glyph, imageOffset_, static_cast<int>(index));
            // Glyph offsets run down from the top of the line while node positions run up, hence
            // the subtraction from top. Sprites are placed by their centres.
            const Point center = glyph->offset + glyph->rect.size.center();
            sprite->setPosition(Point{pen + center.x, top - center.y} * fit.factor);
            sprite->setScale(fit.factor);
            pen += glyph->advance;
        }
        lastEnd = line.end;
        top -= font_->getLineHeight();
    }
    // Sprites left over from a longer text leave the label as well as the list, or they would go
    // on being drawn as children.
    for (; glyphs_.size() > used; glyphs_.pop_back()) {
        glyphs_.back()->removeFromParent();
    }
    // Has to follow the loop above, because reused sprites may now stand for other characters.
    recolorGlyphs();
    lineCount_ = static_cast<int>(block.lines.size());
    setContentSize(block.size * fit.factor);
}

// Judges by the label's colour, while draw judges each glyph by its own, so the two can differ
// where colorAt varies. An empty label, or a font without outlines, gives false.
bool LabelBMFont::drawsOutline() const {
    const bool wanted =
        outline_ == Outline::OnLightText ? wantsOutline(getColor()) : outline_ == Outline::Always;
    return wanted && std::any_of(glyphs_.begin(), glyphs_.end(),
                                 [](const Ref<GlyphSprite>& glyph) { return glyph->hasOutline(); });
}

// All outlines go down before any glyph, so that none eats into its neighbour.
void LabelBMFont::draw(Renderer& renderer, const Transform& toWorld) {
    // A steady outline takes only what the label's parents give: the label's own fading is left
    // out.
    const Node* parent = getParent();
    const int fromParents = parent != nullptr && parent->isCascadeOpacityEnabled()
                                ? parent->getDisplayedOpacity()
                                : 255;
    for (const GlyphSprite* glyph : glyphs_) {
        const bool outlined = outline_ == Outline::OnLightText ? wantsOutline(glyph->getColor())
                                                               : outline_ == Outline::Always;
        // A glyph that was removed from the label can still be in glyphs_, and its outline must
        // not be drawn without its letter. A steady outline with a glyph opacity of 200 under
        // parents at 128 is drawn at 200 * 128 / 255 = 100.
        if (outlined && glyph->getParent() == this) {
            glyph->drawOutline(renderer, toWorld,
                               steadyOutline_ ? glyph->getOpacity() * fromParents / 255
                                              : glyph->getDisplayedOpacity());
        }
    }
}

} // namespace grumbleton::engine
