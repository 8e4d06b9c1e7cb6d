#include "engine/window/Display.h"
#include "support/ScreenTest.h"

namespace grumbleton {
namespace {

using namespace engine;

/// A glow: a white core of 32 pixels square in a faint rim, 256 pixels square in all.
Texture* glowPicture() {
    Image image(256, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const bool core = x >= 112 && x < 144 && y >= 112 && y < 144;
            image.at(x, y) = core ? Rgba{255, 255, 255, 255} : Rgba{8, 8, 8, 8};
        }
    }
    return Texture::create(std::move(image));
}

class TintedDrawingTest : public ScreenTest {
protected:
    TintedDrawingTest() : display_(*Director::shared().getDisplay()) {}

    /// Draws again what changed: the area drawn, and how far the picture kept is then from the
    /// whole scene drawn anew.
    std::pair<double, int> drawn() {
        display_.update(scene(), winSize(), winSize());
        double area = 0;
        for (const Rect& each :
             display_.getDrawnAreas().value_or(std::vector{Rect{{}, winSize()}})) {
            area += static_cast<double>(each.size.width) * each.size.height;
        }
        const Image whole = display_.render({scene()}, winSize(), winSize(), kBlack);
        return {area, pixelsApart(display_.getShownPicture(), whole).second};
    }

    Display& display_;
};

// A glow that fades is drawn again only where its change can move a pixel by half a level or more:
// its core at once, its faint rim only once the fade has added up to show there, however slowly.
// Moved, it is drawn again whole.
TEST_F(TintedDrawingTest, AFadeIsDrawnWhereItShowsAndASlowOneOnceItAddsUpToShow) {
    add(ColorLayer::create({30, 20, 10, 255}));
    Sprite* glow = add(Sprite::createWithTexture(glowPicture()), winCenter());
    ASSERT_TRUE(display_.update(scene(), winSize(), winSize()));
    constexpr double kGlow = 256.0 * 256;
    struct Step {
        int opacity;
        bool rimDrawn;
    };
    // Each step of 3 moves the rim's pixels by about a fifth of a level, the core's by 6: the
    // rim is drawn once three steps add up to more than half a level, and not while it flickers
    // between two colours within that.
    for (const Step step : {Step{252, false}, Step{249, false}, Step{246, true}, Step{243, false},
                            Step{246, false}, Step{243, false}}) {
        SCOPED_TRACE(step.opacity);
        glow->setOpacity(static_cast<std::uint8_t>(step.opacity));
        const auto [area, apart] = drawn();
        if (step.rimDrawn) {
            EXPECT_GE(area, kGlow);
        } else {
            EXPECT_GT(area, 32 * 32);
            EXPECT_LT(area, kGlow / 10);
        }
        EXPECT_LE(apart, 2);
    }
    glow->setPositionX(glow->getPositionX() + 1);
    const auto [area, apart] = drawn();
    EXPECT_GE(area, kGlow + 256);
    EXPECT_EQ(apart, 0);
}

// Under a veil that lets a sixteenth through, the core's change of 6 levels a step shows as
// less than half a level: it is drawn once two steps add up to show through.
TEST_F(TintedDrawingTest, AFadeUnderADarkVeilIsDrawnOnceItShowsThroughIt) {
    add(ColorLayer::create({30, 20, 10, 255}));
    Sprite* glow = add(Sprite::createWithTexture(glowPicture()), winCenter());
    add(ColorLayer::create({0, 0, 0, 240}));
    ASSERT_TRUE(display_.update(scene(), winSize(), winSize()));
    for (const auto& [opacity, coreDrawn] : {std::pair{252, false}, std::pair{249, true}}) {
        SCOPED_TRACE(opacity);
        glow->setOpacity(static_cast<std::uint8_t>(opacity));
        const auto [area, apart] = drawn();
        if (coreDrawn) {
            EXPECT_GT(area, 32 * 32);
            EXPECT_LT(area, 256 * 256 / 10);
        } else {
            EXPECT_EQ(area, 0);
        }
        EXPECT_LE(apart, 2);
    }
}

// A dark veil turned by 45 degrees whose box holds the core, but not the veil itself: the core's
// change shows in full and is drawn at once.
TEST_F(TintedDrawingTest, AFadeBesideATurnedVeilIsDrawnAtOnce) {
    add(ColorLayer::create({30, 20, 10, 255}));
    Sprite* glow = add(Sprite::createWithTexture(glowPicture()), winCenter());
    ColorLayer* veil = add(ColorLayer::create({0, 0, 0, 240}, {300, 300}));
    veil->setIgnoreAnchorPointForPosition(false);
    veil->setAnchorPoint({0.5f, 0.5f});
    veil->setPosition(winCenter() + Point{160, 160});
    veil->setRotation(45);
    ASSERT_TRUE(display_.update(scene(), winSize(), winSize()));
    glow->setOpacity(252);
    const auto [area, apart] = drawn();
    EXPECT_GE(area, 32 * 32);
    EXPECT_EQ(apart, 0);
}

} // namespace
} // namespace grumbleton
