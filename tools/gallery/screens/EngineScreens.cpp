/*
 * Builds one named screen that lays twelve round tiles on a grid of four columns and three rows,
 * each showing one drawing feature of the engine: shaders, blending, stretching, timers, clipping
 * and grid effects. The tiles get their picture from pixels computed here, and one template places
 * them, so the screen's function is little more than a list of effects by place number. The last
 * place holds a menu button instead of a plain tile.
 */
#include "gallery/Gallery.h"

namespace grumbleton {
namespace {

constexpr int kTileSide = 120;

/// A brass-rimmed chequered disc, made here so that the screen shows the engine alone.
SpriteFrame* makeTile() {
    constexpr float kRadius = kTileSide / 2.0f;
    Image image(kTileSide, kTileSide);
    for (int y = 0; y < kTileSide; ++y) {
        for (int x = 0; x < kTileSide; ++x) {
            // Depth is how far the pixel's centre lies inside the rim, negative in the corners.
            // Multiplied by 255 it gives an alpha between 0 and 255 just in the band from 0 to 1,
            // which softens the edge by one pixel.
            const float depth = kRadius - Point{x + 0.5f, y + 0.5f}.distanceTo({kRadius, kRadius});
            // Fields are 15 pixels wide, so eight fit across. Pixel (20, 5) gives 1 + 0, which is
            // odd, and takes the second colour.
            const int field = (x / 15 + y / 15) % 2 == 0 ? 0xd9533a : 0x3f8fc4;
            const Color color = Color::fromHex(depth < 8 ? 0xd9a441 : field);
            image.at(x, y) = Rgba(color, static_cast<int>(depth * 255)).premultiplied();
        }
    }
    return SpriteFrame::create(Texture::create(std::move(image)));
}

// Places count from the left, then down. Place 5 is row 1, column 1, so it stands at 1.5/4 of the
// width and 1.5/3 of the height.
template <class T = Sprite>
T* addTile(Harness& stage, int place) {
    const int row = place / 4;
    const Point position{winWidth() * (place % 4 + 0.5f) / 4, winHeight() * (2.5f - row) / 3};
    return stage.add(make<T>(makeTile()), position);
}

const GalleryScreen kDrawing("engine-drawing", [](Harness& stage) {
    const Size grid{12, 12};
    const Point middle{kTileSide / 2, kTileSide / 2};
    addTile(stage, 0);
    addTile(stage, 1)->setShader(Shader::Gray);
    addTile(stage, 2)->setBlendFunc(kBlendAdditive);
    addTile<NineSliceSprite>(stage, 3)->setContentSize({220, 160});

    addTile<ProgressTimer>(stage, 4)->runAction(repeatForever(progressFromTo(1, 0, 100)));
    auto* bar = addTile<ProgressTimer>(stage, 5);
    bar->setType(ProgressType::Bar);
    bar->setMidpoint({0, 0});
    // With the midpoint at the left and change along x alone, the bar grows sideways at full
    // height.
    bar->setBarChangeRate({1, 0});
    bar->runAction(repeatForever(progressFromTo(1, 0, 100)));
    addTile(stage, 6)->runAction(repeatForever(orbit(4, 0, 360)));
    auto* shade = ClippingNode::create(addTile(stage, 7), 0.5f);
    shade->setInverted(true);
    // The tile already stands in its place when it becomes the stencil, so the layer can take its
    // position from it. Half of 200 is taken off both ways to centre the layer on the disc.
    stage.add(shade)->addChildAt(ColorLayer::create({0, 0, 0, 160}, {200, 200}),
                                 shade->getStencil()->getPosition() - Point{100, 100});

    addTile(stage, 8)->runAction(repeatForever(waves(2, grid, 1, 12)));
    addTile(stage, 9)->runAction(repeatForever(twirl(2, grid, middle, 1, 2)));
    addTile(stage, 10)->runAction(repeatForever(ripple(2, grid, middle, 90, 1, 400)));

    // A tap makes the last one spin.
    MenuItem* item = MenuItem::create(Sprite::createWithSpriteFrame(makeTile()), [](Node* tapped) {
        tapped->runAction(easeBackOut(rotateBy(0.5f, 45)));
    });
    // This is the centre of place 11, reckoned by hand because addTile makes no menu items.
    item->setPosition(winWidth() * 7 / 8, winHeight() / 6);
    stage.add(Menu::create({item}));
    // After 0.65 seconds the one-second timers are about 65 percent full and the four-second orbit
    // has turned about 58 degrees, so the effects are caught midway.
    stage.wait(0.65f);
});

} // namespace
} // namespace grumbleton
