#include <cmath>

#include "support/ScreenTest.h"

namespace grumbleton {
namespace {

using namespace engine;

/// A picture of `columns` blocks a row, top row first, each block 10 pixels square.
SpriteFrame* blocks(int columns, const std::vector<Rgba>& colors) {
    Image image(columns * 10, static_cast<int>(colors.size()) / columns * 10);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.at(x, y) = colors[y / 10 * columns + x / 10].premultiplied();
        }
    }
    return SpriteFrame::create(Texture::create(std::move(image)));
}

class DrawingTest : public ScreenTest {
protected:
    template <class T = Sprite>
    T* atOrigin(SpriteFrame* frame) {
        T* sprite = make<T>(frame);
        sprite->setAnchorPoint(kAnchorBottomLeft);
        return sprite;
    }

    /// The area that drawing the scene whole covers, less the window's own backdrop.
    double areaDrawnOverTheBackdrop() {
        Renderer counting;
        scene()->visit(counting, {});
        counting.flush();
        return counting.getAreaDrawn() - winWidth() * winHeight();
    }

    /// The middles of the 10-point cells at the bottom left of the screen, top row first, as
    /// letters: the initial of a pure colour, '.' for black and '?' for anything else.
    std::string cells(int columns, int rows) {
        const std::vector<std::pair<Color, char>> letters{
            {kRed, 'r'}, {kGreen, 'g'}, {kBlue, 'b'}, {kWhite, 'w'}, {kYellow, 'y'}, {kBlack, '.'}};
        const Image picture = capture();
        std::string text;
        for (int row = rows - 1; row >= 0; --row) {
            for (int column = 0; column < columns; ++column) {
                const Color color = colorAt(picture, {column * 10 + 5, row * 10 + 5});
                const auto known =
                    std::ranges::find(letters, color, &std::pair<Color, char>::first);
                text += known != letters.end() ? known->second : '?';
            }
            text += row > 0 ? "/" : "";
        }
        return text;
    }
};

TEST_F(DrawingTest, SpritesStandUprightAndFlipCropAndTurn) {
    Sprite* sprite = add(make<Sprite>(blocks(2, {kRed, kGreen, kBlue, kWhite})), {10, 10});
    EXPECT_EQ(cells(2, 2), "rg/bw");
    sprite->setRotation(90);
    EXPECT_EQ(cells(2, 2), "br/wg");
    sprite->setRotation(0);
    sprite->setFlipY(true);
    EXPECT_EQ(cells(2, 2), "bw/rg");
    sprite->setOrbit(180);
    EXPECT_EQ(cells(2, 2), "wb/gr");
    sprite->cropTo({10, 0, 10, 10});
    sprite->setPosition(5, 5);
    EXPECT_EQ(cells(2, 2), "../g.");
}

TEST_F(DrawingTest, NegativeZDrawsBehindTheParentAndOneSheetIsOneCall) {
    const Ref<SpriteFrame> white = blocks(2, {kWhite, kWhite});
    Sprite* parent = add(atOrigin(white), {10, 0});
    parent->addChildAt(atOrigin(white), {-10, 0}, -1)->setColor(kRed);
    parent->addChildAt(atOrigin(white), {10, 0})->setColor(kBlue);
    EXPECT_EQ(cells(4, 1), "rwbb");
    EXPECT_EQ(Director::shared().getDrawCallCount(), 1);
}

TEST_F(DrawingTest, BlendsPremultipliedAndGrayIgnoresTintAndOpacity) {
    add(ColorLayer::create({0, 0, 200, 255}));
    Sprite* sprite = add(atOrigin(blocks(1, {{200, 0, 0, 128}})));
    EXPECT_THAT(colorAt({5, 5}), isNearColor({100, 0, 100}));
    sprite->setOpacity(128);
    EXPECT_THAT(colorAt({5, 5}), isNearColor({50, 0, 150}));
    sprite->setBlendFunc(kBlendAdditive);
    EXPECT_THAT(colorAt({5, 5}), isNearColor({50, 0, 200}));

    sprite->setBlendFunc(kBlendNormal);
    sprite->setDisplayFrame(blocks(1, {{200, 100, 50, 255}}));
    sprite->setColor(kGreen);
    sprite->setShader(Shader::Gray);
    EXPECT_THAT(colorAt({5, 5}), isNearColor({124, 124, 124}));
}

TEST_F(DrawingTest, DestinationAlphaMasksAPictureRenderedToATexture) {
    Sprite* mask = atOrigin(blocks(2, {kWhite, {}, {}, {}}));
    mask->setBlendFunc({BlendFactor::One, BlendFactor::Zero});
    Sprite* picture = atOrigin(blocks(2, {kRed, kRed, kRed, kRed}));
    picture->setBlendFunc({BlendFactor::DestinationAlpha, BlendFactor::Zero});
    add(ColorLayer::create(kBlue));
    add(Sprite::createWithTexture(renderToTexture({20, 20}, {mask, picture})), {10, 10});
    EXPECT_EQ(cells(2, 2), "rb/bb");
}

TEST_F(DrawingTest, NineSliceKeepsItsCornersAndShrinksThemWhenItMust) {
    auto* panel = add(atOrigin<NineSliceSprite>(
        blocks(3, {kRed, kGreen, kBlue, kGreen, kWhite, kGreen, kYellow, kGreen, kRed})));
    panel->setContentSize({50, 40});
    EXPECT_EQ(cells(6, 4), "rgggb./gwwwg./gwwwg./ygggr.");
    panel->setContentSize({10, 10});
    panel->setScale(2);
    EXPECT_EQ(cells(3, 2), "rb./yr.");
}

TEST_F(DrawingTest, ProgressShowsItsShare) {
    auto* timer = add(atOrigin<ProgressTimer>(blocks(2, {kRed, kGreen, kBlue, kWhite})));
    timer->setPercentage(75);
    EXPECT_EQ(cells(2, 2), ".g/bw");
    timer->setReverseDirection(true);
    EXPECT_EQ(cells(2, 2), "r./bw");

    timer->setType(ProgressType::Bar);
    timer->setPercentage(50);
    timer->setMidpoint({1, 0});
    timer->setBarChangeRate({1, 0});
    EXPECT_EQ(cells(2, 2), ".g/.w");
    timer->setBarChangeRate({0, 1});
    EXPECT_EQ(cells(2, 2), "../bw");
}

TEST_F(DrawingTest, ClipsByThresholdInvertedNestedAndMirrored) {
    ClippingNode* outer =
        add(ClippingNode::create(atOrigin(blocks(4, {kRed, kRed, {kRed, 60}, {}}))));
    ColorLayer* content = outer->addChild(ColorLayer::create(kWhite));
    EXPECT_EQ(cells(5, 1), "wwww.");
    outer->setAlphaThreshold(0.3f);
    EXPECT_EQ(cells(5, 1), "ww...");
    outer->setAlphaThreshold(0);
    EXPECT_EQ(cells(5, 1), "www..");
    outer->setInverted(true);
    EXPECT_EQ(cells(5, 1), "...ww");

    // The inner clips must neither leak out of the outer one nor into each other.
    outer->setInverted(false);
    const auto strip = [](int left, int right) {
        return PolygonNode::create({{left, 0}, {right, 0}, {right, 10}, {left, 10}});
    };
    ClippingNode* hole = content->addChild(ClippingNode::create(strip(0, 10)));
    hole->setInverted(true);
    hole->addChild(ColorLayer::create(kGreen));
    content->addChild(ClippingNode::create(strip(20, 50)))->addChild(ColorLayer::create(kBlue));
    add(ColorLayer::create(kYellow, {10, 10}), {40, 0});
    EXPECT_EQ(cells(5, 1), "wgb.y");

    outer->setScaleX(-1);
    outer->setPositionX(40);
    EXPECT_EQ(cells(5, 1), ".bgwy");
}

TEST_F(DrawingTest, ScissorsNestAndFollowTheBarsOfANarrowWindow) {
    struct Scissor : Node {
        explicit Scissor(Rect worldArea) : area(worldArea) {}
        void drawTree(Renderer& renderer, const Transform& toWorld) override {
            renderer.pushScissor(area);
            Node::drawTree(renderer, toWorld);
            renderer.popScissor();
        }
        Rect area;
    };
    Node* outer = add(make<Scissor>(Rect{10, 0, 30, 10}));
    outer->addChild(make<Scissor>(Rect{0, 0, 20, 20}))->addChild(ColorLayer::create(kRed));
    outer->addChildAt(ColorLayer::create(kBlue), {30, 0});
    EXPECT_EQ(cells(5, 2), "...../.r.b.");

    Director::shared().setFrameSize(512, 584);
    const Image picture = capture();
    EXPECT_EQ(picture.at(7, 481), Rgba(kRed));
    EXPECT_EQ(picture.at(7, 486), Rgba(kBlack));
}

TEST_F(DrawingTest, WavesBendThePictureOnlyWhileTheyRun) {
    Sprite* sprite = add(atOrigin(blocks(2, {kRed, kGreen})));
    sprite->runAction(waves(1, {2, 1}, 1, 10, false, true));
    wait(0.25f);
    EXPECT_EQ(cells(3, 1), ".rg");
    sprite->stopAllActions();
    EXPECT_EQ(cells(3, 1), "rg.");
}

TEST_F(DrawingTest, AMostlyTransparentPictureDrawsOnlyWhatShowsAndLooksTheSame) {
    const auto lampAndRug = [] {
        Image image(300, 200);
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 300; ++x) {
                const bool lamp = x >= 5 && x < 40 && y >= 5 && y < 30;
                const bool rug = x >= 200 && x < 290 && y >= 120 && y < 195;
                image.at(x, y) = lamp ? Rgba{200, 0, 0, 200} : rug ? Rgba{0, 90, 0, 255} : Rgba{};
            }
        }
        return Texture::create(std::move(image));
    };
    add(ColorLayer::create({0, 0, 160, 255}));
    Sprite* sprite = add(Sprite::createWithTexture(lampAndRug()), {300, 300});
    sprite->setScale(1.44f);
    const double whole = areaDrawnOverTheBackdrop();
    const Image beforeUpload = capture();
    EXPECT_LT(areaDrawnOverTheBackdrop(), whole / 3);
    EXPECT_EQ(pixelsApart(capture(), beforeUpload), std::make_pair(0, 0));

    // Faded, the same parts are drawn in the new colour, as the whole picture of a texture that
    // does not know its coverage yet is.
    sprite->setOpacity(120);
    const Image fadedParts = capture();
    EXPECT_LT(areaDrawnOverTheBackdrop(), whole / 3);
    sprite->setTexture(lampAndRug());
    EXPECT_EQ(pixelsApart(capture(), fadedParts), std::make_pair(0, 0));
    EXPECT_NE(pixelsApart(fadedParts, beforeUpload), std::make_pair(0, 0));
    sprite->setOpacity(255);

    // Turned, the parts' corners interpolate the texture a rounding step apart from the whole's.
    sprite->setRotation(10);
    sprite->setTexture(lampAndRug());
    const Image turned = capture();
    const auto [pixels, most] = pixelsApart(capture(), turned);
    EXPECT_LT(pixels, 20);
    EXPECT_LE(most, 1);
}

// A thin ring, as a wave or a crack is drawn, costs little more than its own pixels: the squares
// that show something are joined along rows, not drawn in blocks of the grid, upright or turned.
TEST_F(DrawingTest, AThinRingDrawsLittleMoreThanItselfAndLooksTheSame) {
    const auto ring = [] {
        Image image(256, 256);
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) {
                const float distance =
                    std::hypot(static_cast<float>(x) - 128, static_cast<float>(y) - 128);
                image.at(x, y) = distance > 100 && distance < 106 ? Rgba{0, 120, 200, 200} : Rgba{};
            }
        }
        return Texture::create(std::move(image));
    };
    add(ColorLayer::create({60, 30, 0, 255}));
    Sprite* sprite = add(Sprite::createWithTexture(ring()), {400, 380});
    sprite->setScale(2.5f);
    const double whole = areaDrawnOverTheBackdrop();
    const Image beforeUpload = capture();
    EXPECT_LT(areaDrawnOverTheBackdrop(), whole / 4);
    EXPECT_EQ(pixelsApart(capture(), beforeUpload), std::make_pair(0, 0));

    // Turned, its parts meet corner to corner: no pixel along an edge two of them share is drawn
    // twice or left out, and the parts' corners interpolate the texture a rounding step apart from
    // the whole's.
    for (const float angle : {10.0f, 23.0f, 37.5f, 61.0f, 90.0f, 133.0f}) {
        SCOPED_TRACE(angle);
        sprite->setRotation(angle);
        sprite->setTexture(ring());
        const Image turned = capture();
        EXPECT_LT(areaDrawnOverTheBackdrop(), whole / 4);
        EXPECT_LE(pixelsApart(capture(), turned).second, 1);
    }
}

// A picture drawn a texel to a pixel on whole pixels is sampled at the nearest texel, and an opaque
// one drawn without blending: the same pixels, by the renderer's faster paths. Anything else is
// filtered and blended as before, in the same frame and from the same texture.
TEST_F(DrawingTest, FasterPathsDrawOnlyWhatTheyDrawAlike) {
    Image checks(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            checks.at(x, y) = (x + y) % 2 == 0 ? Rgba{kRed} : Rgba{kGreen};
        }
    }
    const Ref<SpriteFrame> checked = SpriteFrame::create(Texture::create(std::move(checks)));
    // Transparent to the left of what the frame shows, which filtering reads at its edge.
    Image edged(32, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 10; x < 32; ++x) {
            edged.at(x, y) = Rgba{kRed};
        }
    }
    const Ref<SpriteFrame> edge =
        SpriteFrame::create(Texture::create(std::move(edged)), Rect{10, 0, 22, 8});
    add(ColorLayer::create({0, 0, 255, 255}));
    add(atOrigin(checked), {100, 100});
    add(atOrigin(checked), {200.5f, 100});
    add(atOrigin(checked), {300, 100})->setScale(2);
    add(atOrigin(edge), {400, 100})->setScale(2);
    capture();
    const Image picture = capture();
    const auto isPure = [](Color color) {
        return color.b == 0 && (color.r == 0) != (color.g == 0) && color.r + color.g == 255;
    };
    const auto isMixed = [](Color color) { return color.r > 40 && color.g > 40; };
    EXPECT_TRUE(isPure(colorAt(picture, {102.5f, 103.5f})));
    EXPECT_NE(colorAt(picture, {102.5f, 103.5f}), colorAt(picture, {103.5f, 103.5f}));
    EXPECT_TRUE(isMixed(colorAt(picture, {203.5f, 103.5f})));
    EXPECT_TRUE(isMixed(colorAt(picture, {304.5f, 104.5f})));
    const Color left = colorAt(picture, {400.5f, 104.5f});
    EXPECT_GT(left.b, 40) << "the transparent texel beside the frame blends with what lies below";
    EXPECT_THAT(colorAt(picture, {420.5f, 104.5f}), isNearColor(kRed, 0));
}

} // namespace
} // namespace grumbleton
