#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace grumbleton::engine {

/// A font of ready-drawn glyphs on one picture. Its ".fnt" file has one record a line, in pixels:
///
///     info density=2 padding=3
///     common lineHeight=56
///     page file="font.png"
///     char id=65 x= y= width= height= xoffset= yoffset= xadvance= outlinex= outliney=
///     kerning first=65 second=86 amount=-2.5
///
/// `density` (pixels per point), `padding` (the empty rim of each glyph) and the outline's place
/// are optional. Everything this class hands out is in points.
class BitmapFont {
public:
    struct Glyph {
        Rect rect;    ///< On the texture.
        Point offset; ///< From the pen at the top of the line to the glyph's top left, y down.
        float advance = 0;
        /// A picture of the same size to draw beneath the glyph; empty when there is none.
        Rect outlineRect;
    };

    /// The font that the search paths now give for a name, loaded once. A missing or damaged file
    /// is a recorded miss and gives a font without glyphs.
    static std::shared_ptr<const BitmapFont> load(std::string_view name);

    /// Null for a character that the font lacks.
    const Glyph* findGlyph(char32_t character) const;
    float getKerning(char32_t first, char32_t second) const;
    /// How far the glyph's ink reaches beyond its advance.
    float getOverhang(const Glyph& glyph) const;
    float getLineHeight() const { return lineHeight_; }
    Texture* getTexture() const { return texture_; }

private:
    bool read(const std::filesystem::path& file);

    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, float> kerning_;
    float lineHeight_ = 0;
    float padding_ = 0;
    Ref<Texture> texture_;
};

} // namespace grumbleton::engine
