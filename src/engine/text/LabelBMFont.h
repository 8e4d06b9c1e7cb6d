#pragma once

#include <memory>
#include <vector>

#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/LineBreaker.h"

namespace grumbleton::engine {

class BitmapFont;
class GlyphSprite;

/// As a wrap width: lines end only at newlines.
inline constexpr float kAutomaticWidth = -1;

enum class Outline { OnLightText, Always, Never };

/// A label in a bitmap font. Each glyph is a child sprite whose tag and z order are its index in
/// the text, however the lines are wrapped. The content size is that of the longest line by the
/// number of lines. Light text gets the font's dark outline and dark text goes without, so one font
/// reads well on wood and on parchment.
///
/// Creation never gives null: a missing font gives an empty label and a recorded miss.
class LabelBMFont : public Label {
public:
    /// `imageOffset` shifts where the glyphs are taken from the font's picture.
    static LabelBMFont* create(std::string_view text, std::string_view font,
                               float width = kAutomaticWidth,
                               TextAlignment alignment = TextAlignment::Left,
                               Point imageOffset = {});
    explicit LabelBMFont(std::string_view text = {}, std::string_view font = {},
                         float width = kAutomaticWidth,
                         TextAlignment alignment = TextAlignment::Left, Point imageOffset = {});
    ~LabelBMFont() override;
    bool init() override;

    /// The width is as drawn: a label scaled by 2 holds half as many letters on a line.
    void setWrapWidth(float width);
    float getWrapWidth() const { return wrapWidth_; }
    /// Lets lines break inside words.
    virtual void setLineBreakWithoutSpace(bool anywhere);
    int getLineCount() const { return lineCount_; }

    void setFntFile(std::string_view font);
    const std::string& getFntFile() const { return fontName_; }
    const BitmapFont& getFont() const { return *font_; }

    /// For a colour that the usual choice does not suit, such as pure red on parchment.
    void setOutline(Outline outline) { changeLook(outline_, outline); }
    /// Whether the letters, in the label's own colour, get the font's dark outline.
    bool drawsOutline() const;
    /// The outline keeps its opacity while the label itself fades, as a blinking word does: the
    /// letters fade into it and stay crisp. What the label's parents fade still reaches it.
    void setSteadyOutline(bool steady) { changeLook(steadyOutline_, steady); }
    /// Colours the glyphs, but no other children.
    void setColor(Color color) override;

protected:
    /// Whether a newline in the text uses up a glyph tag.
    enum class Newlines { Counted, Skipped };

    /// The glyph builder, called whenever the text or its layout changes.
    virtual void createFontChars() { buildGlyphs(Newlines::Counted); }
    void buildGlyphs(Newlines newlines);
    /// The colour of the glyph of the text's character with that index.
    virtual Color colorAt(int /*index*/) const { return getColor(); }
    void recolorGlyphs();

    void updateLabel() override { createFontChars(); }
    bool dependsOnScale() const override { return wrapWidth_ > 0 || Label::dependsOnScale(); }
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Block;

    Block measure(std::u32string_view text, float wrapWidth) const;
    float advance(char32_t previous, char32_t character) const;
    LineBreaks lineBreaks() const;
    GlyphSprite* glyphSprite(std::size_t slot, int tag);

    std::string fontName_;
    std::shared_ptr<const BitmapFont> font_;
    float wrapWidth_;
    Point imageOffset_;
    bool breakAnywhere_ = false;
    Outline outline_ = Outline::OnLightText;
    bool steadyOutline_ = false;
    int lineCount_ = 0;
    std::vector<Ref<GlyphSprite>> glyphs_;
};

} // namespace grumbleton::engine
