/*
 * Checks when drawing can be left out or reused: which changes mark a frame, when a node with
 * cached drawing is shown from a kept picture, and what area counts as drawn. The mark is shared,
 * so the marks helper takes it once before a change and once after. The cache tests capture the
 * scene drawn directly, switch caching on, and expect the same bytes again while the redraw count
 * tells whether a picture was made. Cases in a table run in order on the same nodes, each starting
 * from what the last one left.
 */
#include <cstring>

#include "engine/core/Changes.h"
#include "engine/window/Display.h"
#include "support/ScreenTest.h"

namespace grumbleton {
namespace {

using namespace engine;

/// A picture of `columns` blocks a row, each block 10 pixels square.
Texture* blocks(int columns, const std::vector<Rgba>& colors) {
    Image image(columns * 10, static_cast<int>(colors.size()) / columns * 10);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Colours run row by row: with 2 columns the pixel at 13, 7 takes colour 0 * 2 + 1,
            // the second. Their number has to be a multiple of the columns for the rows to come
            // out whole.
            image.at(x, y) = colors[y / 10 * columns + x / 10].premultiplied();
        }
    }
    return Texture::create(std::move(image));
}

bool samePixels(const Image& one, const Image& other) {
    // The sizes are compared first because memcmp reads as many bytes from both pictures as the
    // first one holds. The match is exact, with no allowance for rounding.
    return one.width() == other.width() && one.height() == other.height() &&
           std::memcmp(one.data(), other.data(), sizeof(Rgba) * one.width() * one.height()) == 0;
}

class ChangesTest : public ScreenTest {
protected:
    Sprite* block(Rgba color, Point where) {
        Sprite* sprite = Sprite::createWithTexture(blocks(1, {color}));
        // With this anchor the position is the lower left corner, so a block put at 10, 10 covers
        // 10 to 20 both ways. The areas and sampled points below count on it.
        sprite->setAnchorPoint(kAnchorBottomLeft);
        sprite->setPosition(where);
        return sprite;
    }

    /// Whether a frame after `change` would be drawn.
    static bool marks(const std::function<void()>& change) {
        // Takes away marks left by setting up or by the case before, which would otherwise be
        // counted as made by this change.
        std::ignore = Changes::take();
        change();
        return Changes::take();
    }
};

TEST_F(ChangesTest, WhatAltersTheLooksMarksTheFrameAndTheSameValueAgainDoesNot) {
    Node* holder = add(Node::create());
    Sprite* sprite = holder->addChild(block(kRed, {10, 10}));
    auto* timer = add(make<ProgressTimer>(SpriteFrame::create(blocks(1, {kRed}))));
    Texture* texture = sprite->getTexture();
    // The Ref keeps the node alive while no parent holds it, before it is added and after it is
    // removed.
    const Ref<Node> spare = Node::create();

    // The order matters. From "hidden" on the sprite stays invisible, so the later cases that mark
    // do so though the sprite itself cannot be seen, and "the same progress" needs the 40 set just
    // before it.
    const std::vector<std::tuple<const char*, std::function<void()>, bool>> cases{
        {"the same position", [&] { sprite->setPosition(10, 10); }, false},
        {"another position", [&] { sprite->setPosition(11, 10); }, true},
        {"the same opacity, scale and colour",
         [&] {
             sprite->setOpacity(255);
             sprite->setScale(1);
             sprite->setColor(kWhite);
         },
         false},
        {"another opacity", [&] { sprite->setOpacity(254); }, true},
        {"hidden", [&] { sprite->setVisible(false); }, true},
        {"hidden again", [&] { sprite->setVisible(false); }, false},
        {"a tag", [&] { sprite->setTag(7); }, false},
        {"turned", [&] { sprite->setRotation(90); }, true},
        {"mirrored", [&] { sprite->setFlipX(true); }, true},
        {"another blend", [&] { sprite->setBlendFunc(kBlendAdditive); }, true},
        {"another picture", [&] { sprite->setTexture(blocks(1, {kBlue})); }, true},
        {"the same picture", [&] { sprite->setDisplayFrame(sprite->getDisplayFrame()); }, false},
        {"pixels replaced", [&] { texture->replacePixels(0, 0, Image(1, 1, kGreen)); }, true},
        {"a child added", [&] { holder->addChild(spare); }, true},
        {"its order", [&] { spare->setZOrder(-1); }, true},
        {"a child removed", [&] { spare->removeFromParent(); }, true},
        {"a progress", [&] { timer->setPercentage(40); }, true},
        {"the same progress", [&] { timer->setPercentage(40); }, false},
        {"a timer armed",
         [&] {
             sprite->scheduleOnce(
                 "nothing", [] {}, 1);
         },
         false},
    };
    for (const auto& [name, change, expected] : cases) {
        EXPECT_EQ(marks(change), expected) << name;
    }
}

TEST_F(ChangesTest, FramesThatMoveNothingDrawNothing) {
    Sprite* sprite = add(block(kRed, {10, 10}));
    // An action that only waits and calls, and a timer that runs at every step, keep the scene
    // busy without altering its looks, so neither may mark a frame.
    sprite->runAction(repeatForever(sequence(delay(0.1f), call([] {}))));
    sprite->schedule(
        "tick", [] {}, 0);
    step();
    EXPECT_FALSE(marks([this] { step(20); }));

    sprite->runAction(moveBy(0.5f, {40, 0}));
    // The 20 steps belong to the half second of the move: each of them has to mark, and the 5
    // after them must not. Changing the duration or the count means changing both.
    for (int frame = 0; frame < 20; ++frame) {
        EXPECT_TRUE(marks([this] { step(); })) << frame;
    }
    EXPECT_FALSE(marks([this] { step(5); }));
}

TEST_F(ChangesTest, ACachedLayerShowsTheSameAndIsDrawnAgainOnlyWhenItChanges) {
    Layer* backdrop = add(Layer::create());
    backdrop->addChild(ColorLayer::create({0, 0, 120, 255}));
    Sprite* inside = backdrop->addChild(block({200, 0, 0, 128}, {10, 10}));
    backdrop->addChild(block(kGreen, {30, 10}));
    Sprite* above = add(block({255, 255, 0, 200}, {15, 15}));
    const Image direct = capture();

    backdrop->setCachedDrawing(true);
    // The first cached capture makes the picture and the second has to reuse it, which is why the
    // count is still 1 after both.
    EXPECT_TRUE(samePixels(capture(), direct));
    EXPECT_TRUE(samePixels(capture(), direct));
    EXPECT_EQ(backdrop->getCacheRedrawCount(), 1);
    // One call lays down the layer's picture, the other draws the block above it.
    EXPECT_EQ(Director::shared().getDrawCallCount(), 2);

    // What is over it may move; the backdrop stays as it was drawn.
    above->setPosition(30, 30);
    // The block now lies over plain blue: 255 * 200 / 255 gives 200 for red and green, and 120 *
    // 55 / 255 leaves 26 of the blue.
    EXPECT_THAT(colorAt({32, 32}), isNearColor({200, 200, 26}));
    EXPECT_EQ(backdrop->getCacheRedrawCount(), 1);

    // A change within the tree is drawn into its picture at once; one of where or how it is
    // placed (as a shake or a fade starts) is drawn as it is until it has rested for two frames.
    struct Change {
        const char* name;
        std::function<void()> make;
        bool placement;
    };
    const std::vector<Change> changes{
        {"a child's colour", [&] { inside->setColor(kBlue); }, false},
        {"a child added",
         [&] {
             backdrop->addChild(block(kWhite, {50, 10}));
         },
         false},
        {"the layer moved", [&] { backdrop->setPosition(1, 0); }, true},
        {"an ancestor's opacity",
         [&] {
             scene()->setCascadeOpacityEnabled(true);
             scene()->setOpacity(128);
         },
         true},
        {"a texture's pixels", [&] { inside->getTexture()->replacePixels(0, 0, Image(1, 1)); },
         false},
    };
    for (const auto& [name, change, placement] : changes) {
        // Switching caching off and on again after each case drops the picture, so this capture
        // makes a new one before the count is read. Otherwise that redraw would be taken for one
        // caused by the change.
        std::ignore = capture();
        const int before = backdrop->getCacheRedrawCount();
        change();
        const Image changed = capture();
        // For a change within the tree the three captures count 1, 1, 1 above the start; for one
        // of placement 0, 0, 1, as the third capture is the first to find it at rest.
        EXPECT_EQ(backdrop->getCacheRedrawCount(), before + (placement ? 0 : 1)) << name;
        EXPECT_TRUE(samePixels(capture(), changed)) << name;
        EXPECT_EQ(backdrop->getCacheRedrawCount(), before + (placement ? 0 : 1)) << name;
        const Image rested = capture();
        EXPECT_EQ(backdrop->getCacheRedrawCount(), before + 1) << name;
        EXPECT_TRUE(samePixels(rested, changed)) << name;
        backdrop->setCachedDrawing(false);
        EXPECT_TRUE(samePixels(capture(), rested)) << name;
        backdrop->setCachedDrawing(true);
    }
}

TEST_F(ChangesTest, ACachedGroupCoversOnlyItsOwnPartAndAMovingOneIsDrawnStraight) {
    add(ColorLayer::create({0, 0, 120, 255}));
    Node* group = add(Node::create());
    group->addChild(block({200, 0, 0, 128}, {20, 30}));
    Sprite* moving = group->addChild(block({0, 200, 0, 200}, {25, 35}));
    add(block({255, 255, 0, 100}, {22, 32}));
    const Image direct = capture();
    const double directArea = Director::shared().getDisplay()->getAreaDrawn();

    group->setCachedDrawing(true);
    EXPECT_TRUE(samePixels(capture(), direct));
    EXPECT_EQ(group->getCacheRedrawCount(), 1);
    // Its picture is the 15 x 15 pixels that the two blocks cover, laid over the frame once.
    EXPECT_TRUE(samePixels(capture(), direct));
    // Drawn straight, the blocks count 100 each although they overlap. The picture spans 20 to 35
    // by 30 to 45, so 225 takes the place of 200.
    EXPECT_NEAR(Director::shared().getDisplay()->getAreaDrawn(), directArea - 200 + 225, 0.01);

    // Changed on frame after frame, the group is drawn as it is; once it rests, cached again.
    for (int frame = 1; frame <= 4; ++frame) {
        // The first move redraws the picture, taking the count from 1 to 2. The moves that follow
        // at once leave it there, and the capture after the last one brings it to 3.
        moving->setPositionX(25 + static_cast<float>(frame));
        const Image moved = capture();
        EXPECT_EQ(group->getCacheRedrawCount(), 2) << frame;
        // The sampled point travels with the block, half a point inside its right edge and clear
        // of the other two blocks, so its colour over the plain backdrop stays the same.
        EXPECT_THAT(colorAt(moved, {34.5f + static_cast<float>(frame), 40}),
                    isNearColor(colorAt(direct, {34.5f, 40})))
            << frame;
    }
    const Image rested = capture();
    EXPECT_EQ(group->getCacheRedrawCount(), 3);
    group->setCachedDrawing(false);
    EXPECT_TRUE(samePixels(capture(), rested));
}

TEST_F(ChangesTest, ACachedTreeThatNoPictureShowsAsDrawnIsDrawnAsItIs) {
    // Over a bright backdrop, light added saturates before what is drawn over it darkens it; a
    // picture's light saturates on its own, and would show the backdrop through undarkened.
    add(ColorLayer::create({200, 200, 200, 255}));
    Node* group = add(Node::create());
    Sprite* light = group->addChild(block({200, 0, 0, 255}, {10, 10}));
    light->setBlendFunc(kBlendAdditive);
    Sprite* shade = group->addChild(block({0, 0, 0, 128}, {15, 15}));
    Sprite* multiplying = group->addChild(block({0, 0, 0, 128}, {60, 10}));
    // The result is this block's colour times what lies below it. A picture of the group alone
    // does not hold the backdrop, so it could not show that product.
    multiplying->setBlendFunc({BlendFactor::DestinationColor, BlendFactor::Zero});
    multiplying->setVisible(false);

    const std::vector<std::tuple<const char*, std::function<void()>, bool>> cases{
        {"a shade over light", [] {}, false},
        {"the shade beside the light", [&] { shade->setPosition(25, 10); }, true},
        {"light over the shade",
         [&] {
             shade->setPosition(15, 15);
             shade->setZOrder(-1);
         },
         true},
        {"a blending that multiplies what lies below", [&] { multiplying->setVisible(true); },
         false},
    };
    for (const auto& [name, change, pictured] : cases) {
        change();
        const Image direct = capture();
        group->setCachedDrawing(true);
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_TRUE(samePixels(capture(), direct)) << name << " " << frame;
        }
        // The count starts anew each time caching is switched off and on: the second and third
        // cases both expect 1, and the last expects 0 again.
        EXPECT_EQ(group->getCacheRedrawCount(), pictured ? 1 : 0) << name;
        group->setCachedDrawing(false);
    }
}

TEST_F(ChangesTest, ACachedLayerWithinAClipOrWithoutADeviceIsDrawnStraight) {
    auto* clip = add(ClippingNode::create(block(kWhite, {0, 0})));
    Layer* layer = clip->addChild(Layer::create());
    layer->addChild(ColorLayer::create(kRed));
    layer->setCachedDrawing(true);
    EXPECT_EQ(colorAt({5, 5}), kRed);
    EXPECT_EQ(colorAt({15, 5}), kBlack);
    EXPECT_EQ(layer->getCacheRedrawCount(), 0);

    Renderer counting;
    scene()->visit(counting, {});
    counting.flush();
    EXPECT_EQ(layer->getCacheRedrawCount(), 0);
}

TEST_F(ChangesTest, TheAreaDrawnCountsWhatIsDrawnTransparentPartsIncluded) {
    add(block({255, 0, 0, 10}, {0, 0}))->setScale(2, 3);
    add(block({0, 0, 0, 0}, {0, 0}))->setOpacity(0);
    Sprite* turned = add(block(kRed, {50, 50}));
    turned->setRotation(30);
    Renderer counting;
    scene()->visit(counting, {});
    counting.flush();
    // Scaled by 2 and 3 the faint block covers 20 x 30 = 600 however low its alpha, the one with
    // no opacity adds nothing, and turning the third leaves its 100 unchanged.
    EXPECT_NEAR(counting.getAreaDrawn(), 600 + 100, 0.01);

    // Only what lies within the window costs.
    counting.resetDrawCallCount();
    counting.setVisibleArea({0, 0, 15, 60});
    scene()->visit(counting, {});
    counting.flush();
    // Of the scaled block 15 of its 20 points of width lie within the visible area, at its full
    // height of 30. The turned one lies wholly to the right of it.
    EXPECT_NEAR(counting.getAreaDrawn(), 15 * 30, 0.01);
}

} // namespace
} // namespace grumbleton
