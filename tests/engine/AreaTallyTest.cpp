#include <functional>

#include "engine/render/Renderer.h"
#include "engine/window/Display.h"
#include "support/ScreenTest.h"

namespace grumbleton {
namespace {

using namespace engine;

class AreaTallyTest : public ScreenTest {
protected:
    /// A sprite of one colour, `size` points large.
    Sprite* patch(Size size, Rgba color, Point where) {
        Image image(static_cast<int>(size.width), static_cast<int>(size.height));
        std::fill_n(image.data(), image.width() * image.height(), color.premultiplied());
        return add(Sprite::createWithTexture(Texture::create(std::move(image))), where);
    }

    AreaTallyTest() : display_(*Director::shared().getDisplay()) {}

    /// What the display drew for the frame after `change`, as the renderers counted it.
    AreaTally tallied(const std::function<void()>& change) {
        change();
        AreaTally tally;
        Renderer::tallyAreas(&tally);
        display_.update(scene(), winSize(), kPixels);
        Renderer::tallyAreas(nullptr);
        return tally;
    }

    /// The pieces and the pictures laid come to the area the display counted.
    void expectWholeArea(const AreaTally& tally) const {
        double pieces = 0;
        for (const auto& [drawn, area] : tally.byTexture) {
            pieces += area;
        }
        double byPart = 0;
        for (const auto& [part, area] : tally.byPart) {
            byPart += area;
        }
        EXPECT_NEAR(pieces, byPart, 0.01);
        EXPECT_NEAR(pieces + tally.laid, display_.getAreaDrawn(), 0.01);
    }

    static constexpr Size kPixels{512, 384};
    Display& display_;
};

TEST_F(AreaTallyTest, TheAreaDrawnIsToldByTextureAndPartBesideThePicturesLaid) {
    add(ColorLayer::create({30, 20, 10, 255}));
    Sprite* glow = patch({200, 100}, {250, 140, 40, 90}, {300, 300});
    glow->setDrawnApart(true);
    const Texture* glowPicture = glow->getTexture();
    Sprite* figure = patch({60, 40}, {200, 40, 40, 255}, {600, 400});
    const Texture* figurePicture = figure->getTexture();
    ASSERT_TRUE(display_.update(scene(), winSize(), kPixels));

    // Below the glow is part 0, the glow part 1, and the figure lies in the last part, 2: moved,
    // it is drawn over the picture of the parts below, laid where it was and is.
    const AreaTally moved = tallied([&] { figure->setPositionX(620); });
    expectWholeArea(moved);
    EXPECT_GT(moved.byTexture.at({figurePicture, 2}), 0);
    EXPECT_FALSE(moved.byTexture.contains({glowPicture, 1}));
    EXPECT_GT(moved.laid, 0);

    // The glow's part is drawn again where the glow changed, all of it.
    const AreaTally flickered = tallied([&] { glow->setOpacity(150); });
    expectWholeArea(flickered);
    EXPECT_NEAR(flickered.byTexture.at({glowPicture, 1}), 200 * 100, 0.01);
    EXPECT_FALSE(flickered.byTexture.contains({figurePicture, 2}));

    // Once let go, a tally counts no more.
    AreaTally before;
    Renderer::tallyAreas(&before);
    Renderer::tallyAreas(nullptr);
    figure->setPositionX(640);
    display_.update(scene(), winSize(), kPixels);
    EXPECT_GT(display_.getAreaDrawn(), 0);
    EXPECT_TRUE(before.byTexture.empty());
    EXPECT_EQ(before.laid, 0);
}

} // namespace
} // namespace grumbleton
