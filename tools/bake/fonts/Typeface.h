#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

struct hb_font_t;

namespace grumbleton::bake {

/// The letter shapes of a list of font files: each character comes from the first that has it.
/// Digits are lining figures, and lengths are for a font size of 1.
class Typeface {
public:
    /// Throws std::runtime_error for a file that is no font.
    explicit Typeface(const std::vector<std::string>& files);

    bool has(char32_t character) const { return fontFor(character) != nullptr; }
    double advance(char32_t character) const;
    double kerning(char32_t first, char32_t second) const;
    /// Adds the character's outline to the painter's path: pen at the origin, y down.
    void addPath(cairo_t* painter, char32_t character, double size) const;

private:
    hb_font_t* fontFor(char32_t character) const;

    std::vector<std::shared_ptr<hb_font_t>> fonts_;
};

} // namespace grumbleton::bake
