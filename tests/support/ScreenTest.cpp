/*
 * Measures what the engine has drawn and lends tests the matchers and printers to judge it.
 * Colours are read from a captured picture, while redrawing is checked through the shared
 * Director's display, whose kept picture is compared with the same scene rendered whole. The area
 * helpers sum the tally that the renderer fills during a single update. Resource misses that no
 * test collected become failures when the fixture is destroyed.
 */
#include "support/ScreenTest.h"

#include <algorithm>
#include <optional>
#include <ostream>

#include "base/ResourceMisses.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/LabelBMFont.h"
#include "engine/window/Display.h"

namespace grumbleton {

using namespace engine;

namespace {

MATCHER_P2(IsPointNear, expected, tolerance, "is near " + ::testing::PrintToString(expected)) {
    return arg.distanceTo(expected) <= tolerance;
}

// The largest difference of a single channel decides, not their sum: rgb(10, 10, 10) is within 2
// of rgb(12, 12, 12).
MATCHER_P2(IsColorNear, expected, tolerance, "is near " + ::testing::PrintToString(expected)) {
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g),
                     std::abs(arg.b - expected.b)}) <= tolerance;
}

} // namespace

ScreenTest::~ScreenTest() {
    // The scene goes first, as leaving it can ask for resources too.
    Director::shared().reset();
    for (const std::string& miss : takeResourceMisses()) {
        ADD_FAILURE() << "Missing from the resource set: " << miss;
    }
}

Color ScreenTest::colorAt(Point location) {
    return colorAt(capture(), location);
}

Color ScreenTest::colorAt(const Image& picture, Point location) {
    const float pixelsPerPoint = static_cast<float>(picture.height()) / winHeight();
    const int x = static_cast<int>(location.x * pixelsPerPoint);
    // World y grows upwards and picture rows grow downwards. With 640 rows for 320 points, y = 10
    // is row 640 - 1 - 20 = 619, and y = 320 is row -1, which counts as outside.
    const int y = picture.height() - 1 - static_cast<int>(location.y * pixelsPerPoint);
    if (x < 0 || x >= picture.width() || y < 0 || y >= picture.height()) {
        ADD_FAILURE() << "No pixel at " << ::testing::PrintToString(location);
        // The failure does not end the test, so the caller still needs a colour.
        return kBlack;
    }
    const Rgba pixel = picture.at(x, y);
    return {pixel.r, pixel.g, pixel.b};
}

int ScreenTest::pixelsUnlikeWhole(Size pixels, int tolerance) {
    Display& display = *Director::shared().getDisplay();
    Node* scene = Director::shared().getRunningScene();
    display.update(scene, winSize(), pixels);
    const Image shown = display.getShownPicture();
    // No frame is stepped between the two pictures, so they show the same moment and differ only
    // in how they were drawn.
    const Image whole = display.render({scene}, winSize(), pixels, kBlack);
    return pixelsApart(shown, whole, tolerance).first;
}

AreaTally ScreenTest::stepAndTally(Size pixels) {
    step();
    AreaTally tally;
    Renderer::tallyAreas(&tally);
    Director::shared().getDisplay()->update(Director::shared().getRunningScene(), winSize(),
                                            pixels);
    // The renderer was given the address of a local, which has to be taken back before the return.
    Renderer::tallyAreas(nullptr);
    return tally;
}

void ScreenTest::expectEightFramesAsDrawnWhole(Size pixels, int tolerance,
                                               const std::function<void(const AreaTally&)>& check) {
    stepAndTally(pixels);
    stepAndTally(pixels);
    for (int frame = 0; frame < 8; ++frame) {
        SCOPED_TRACE(frame);
        check(stepAndTally(pixels));
        // This check updates the display again, but with no tally attached, so its drawing is not
        // in what `check` was given.
        EXPECT_EQ(pixelsUnlikeWhole(pixels, tolerance), 0);
    }
}

double ScreenTest::areaDrawn(const AreaTally& tally) {
    double area = 0;
    for (const auto& [part, each] : tally.byPart) {
        area += each;
    }
    return area;
}

double ScreenTest::areaDrawnWith(const AreaTally& tally, const Texture* texture) {
    double area = 0;
    for (const auto& [drawn, each] : tally.byTexture) {
        // The key is a pair whose first half is the texture; entries that differ only in the
        // second half are added up.
        area += drawn.first == texture ? each : 0;
    }
    return area;
}

float ScreenTest::heightKept(const LabelBMFont& label) {
    // Two lines in a font of line height 30 that stand 45 high give 45 / 60 = 0.75. Counting at
    // least one line avoids a division by zero for an empty label.
    return label.getHeight() / (static_cast<float>(std::max(label.getLineCount(), 1)) *
                                label.getFont().getLineHeight());
}

Rect ScreenTest::lettersOf(const Node& label) {
    // Stays empty until the first glyph, so that no made-up starting box gets into the union.
    std::optional<Rect> letters;
    for (const Node* glyph : label.getChildren()) {
        const Rect box = glyph->getWorldBoundingBox();
        letters = letters ? letters->united(box) : box;
    }
    return letters.value_or(label.getWorldBoundingBox());
}

// Walks the size of `one`, so `other` must be at least as large. Differences of 0, 3 and 5 at a
// tolerance of 3 give {1, 5}: the maximum also takes in pixels within the tolerance. Alpha is not
// compared.
std::pair<int, int> ScreenTest::pixelsApart(const engine::Image& one, const engine::Image& other,
                                            int tolerance) {
    std::pair<int, int> found{0, 0};
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const Rgba a = one.at(x, y);
            const Rgba b = other.at(x, y);
            const int most =
                std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            found = {found.first + (most > tolerance ? 1 : 0), std::max(found.second, most)};
        }
    }
    return found;
}

::testing::Matcher<Point> isNear(Point expected, float tolerance) {
    return IsPointNear(expected, tolerance);
}

::testing::Matcher<Color> isNearColor(Color expected, int tolerance) {
    return IsColorNear(expected, tolerance);
}

namespace engine {

// GoogleTest finds these printers by argument-dependent lookup, so they must stay in the namespace
// of their types.
void PrintTo(const Point& point, std::ostream* stream) {
    *stream << '(' << point.x << ", " << point.y << ')';
}

void PrintTo(const Size& size, std::ostream* stream) {
    *stream << size.width << " x " << size.height;
}

void PrintTo(const Rect& rect, std::ostream* stream) {
    PrintTo(rect.size, stream);
    *stream << " at ";
    PrintTo(rect.origin, stream);
}

void PrintTo(const Color& color, std::ostream* stream) {
    *stream << "rgb(" << +color.r << ", " << +color.g << ", " << +color.b << ')';
}

} // namespace engine

} // namespace grumbleton
