#include "bake/art/Lettering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace grumbleton::bake {
namespace {

/// The lowest and the widest points of the outlines, in the box's points from its top left.
struct Extent {
    double right = 0;
    double bottom = 0;
};

Extent extentOf(const std::string& path) {
    std::string numbers = path;
    std::ranges::replace_if(
        numbers, [](char c) { return std::isalpha(c) != 0; }, ' ');
    std::istringstream stream(numbers);
    Extent extent;
    for (double x = 0, y = 0; stream >> x >> y;) {
        extent.right = std::max(extent.right, x);
        extent.bottom = std::max(extent.bottom, y);
    }
    return extent;
}

// A card's name for a touched hand card: on one line in the band at the top of its box, all its
// ink within the band (the descenders of лотерея too), narrowed as far as allowed and no smaller
// than the least size, or on two lines in the whole box. A line without descenders may be larger.
TEST(LetteringTest, WordsStandOnOneLineInTheBandWhereNarrowerLettersLetThem) {
    // The card's: what shows of a touched card below its art.
    constexpr double kBand = 18.8;
    constexpr double kLineWidth = 150;
    constexpr double kLeast = 16;
    const struct {
        const char* text;
        bool oneLine;
        double size; ///< Or larger; 0 for any between the least and the largest.
    } cases[] = {
        {"Birra", true, 24},
        {"Lotteria fortunata", true, 0},
        {"Счастливая лотерея", true, 0},
        {"Dispositivo di occultamento scaduto", false, 0},
    };
    for (const auto& [text, oneLine, size] : cases) {
        const Lettering lettering{.text = text,
                                  .width = 129,
                                  .height = 47.6,
                                  .size = 26.6,
                                  .lineBand = kBand,
                                  .lineWidth = kLineWidth,
                                  .narrowest = 0.72,
                                  .lineLeast = kLeast};
        const LetterOutlines outlines = outlineLetters(lettering);
        const Extent extent = extentOf(outlines.path);
        if (oneLine) {
            EXPECT_LE(extent.bottom, kBand) << text;
            EXPECT_LE(extent.right, kLineWidth) << text;
            EXPECT_GE(outlines.size, kLeast) << text;
        } else {
            EXPECT_GT(extent.bottom, kBand) << text;
            EXPECT_LE(extent.right, 129) << text << " wraps in the box";
        }
        EXPECT_GE(outlines.size, size) << text;
    }
    const Lettering plain{.text = "Lotteria fortunata", .width = 129, .height = 47.6, .size = 26.6};
    EXPECT_GT(extentOf(outlineLetters(plain).path).bottom, kBand) << "without a band, two lines";
}

} // namespace
} // namespace grumbleton::bake
