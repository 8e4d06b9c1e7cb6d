#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace grumbleton::engine {

/// How much of each pixel a glyph covers, top row first.
struct GlyphCoverage {
    int left = 0; ///< From the pen.
    int top = 0;  ///< Above the baseline.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// One TrueType file. Nothing is hinted, so text measures the same at every density.
class FontFace {
public:
    struct State;

    /// Null, with a line in the log, when the file is no scalable font.
    static std::shared_ptr<FontFace> open(const std::filesystem::path& file);
    explicit FontFace(std::unique_ptr<State> state);
    ~FontFace();

    bool has(char32_t character);
    /// For a font size of 1.
    float getAdvance(char32_t character);
    /// Draws at a size in pixels, `shift` pixels right of the pen and `grow` pixels fatter all
    /// round.
    GlyphCoverage render(char32_t character, float size, float shift, float grow);

private:
    std::unique_ptr<State> state_;
};

} // namespace grumbleton::engine
