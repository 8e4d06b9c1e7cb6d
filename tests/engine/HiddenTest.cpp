/*
 * Checks that what opaque covers hide of a node is found and left undrawn. The table test feeds
 * pieces and covers to DrawnPieces in drawing order, builds Hidden from them and compares the
 * rectangles it gives for a node. The drawing test moves one sprite over another, compares the
 * picture shown with a full render after each step, and weighs the area drawn under an opaque
 * cover against that under a barely translucent one.
 */
#include "engine/render/Hidden.h"

#include "engine/render/Damage.h"
#include "engine/window/Display.h"
#include "support/ScreenTest.h"

namespace grumbleton {
namespace {

using namespace engine;

TEST(Hidden, ANodeIsHiddenOnlyByCoversDrawnAfterAllOfItInItsPart) {
    // Nodes are told apart by address alone, so two separate ints serve as nodes and their equal
    // values do not matter.
    const int glow = 0;
    const int other = 0;
    const Rect box{0, 0, 400, 300};
    const Rect cover{100, 100, 400, 100};
    // The overlap of box and cover: x from 100 to min(400, 500) and y from 100 to 200, hence 300
    // by 100.
    const Rect within{100, 100, 300, 100};
    struct Piece {
        const void* source;
        Rect area;
        int part = 0;
        bool covers = false;
    };
    struct Case {
        const char* name;
        std::vector<Piece> pieces;
        std::vector<Rect> hidden;
    };
    const Case cases[] = {
        {"under a later cover", {{&glow, box}, {&other, cover, 0, true}}, {within}},
        {"the cover first", {{&other, cover, 0, true}, {&glow, box}}, {}},
        {"the cover between its pieces",
         {{&glow, {0, 0, 400, 150}}, {&other, cover, 0, true}, {&glow, {0, 150, 400, 150}}},
         {}},
        {"the cover in a later part", {{&glow, box}, {&other, cover, 2, true}}, {}},
        {"a node in two parts",
         {{&glow, {0, 0, 400, 150}}, {&glow, {0, 150, 400, 150}, 2}, {&other, cover, 2, true}},
         {}},
        {"too small to cut", {{&glow, {150, 150, 40, 40}}, {&other, cover, 0, true}}, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        DrawnPieces pieces;
        for (const Piece& piece : each.pieces) {
            pieces.add(1, piece.area, piece.part, piece.source);
            if (piece.covers) {
                // A cover is declared right after its own piece, so its place in the sequence
                // tells which pieces were drawn before it.
                pieces.addCover(piece.area);
            }
        }
        const Hidden hidden(pieces);
        const auto found = hidden.of(&glow, -1);
        EXPECT_EQ(std::vector<Rect>(found.begin(), found.end()), each.hidden);
        EXPECT_TRUE(hidden.of(&other, -1).empty());
    }
}

Texture* plain(int width, int height, Rgba color) {
    Image image(width, height);
    std::fill_n(image.data(), width * height, color.premultiplied());
    return Texture::create(std::move(image));
}

class HiddenDrawingTest : public ScreenTest {
protected:
    HiddenDrawingTest() : display_(*Director::shared().getDisplay()) {}

    static constexpr Size kPixels{512, 384};
    Display& display_;
};

// Whether or not the opaque picture above it moved, what it hides of the picture below is not
// drawn; where it was, that picture is drawn again.
TEST_F(HiddenDrawingTest, AMovingOpaquePictureHidesWhatLiesUnderItAndWhatItUncoversIsDrawn) {
    add(ColorLayer::create({30, 20, 10, 255}));
    Sprite* glow =
        add(Sprite::createWithTexture(plain(800, 600, {250, 140, 40, 200})), winCenter());
    Sprite* cover = add(Sprite::createWithTexture(plain(400, 300, {60, 90, 200, 255})));
    const auto run = [&](std::uint8_t opacity) {
        cover->setOpacity(opacity);
        cover->setPosition(300, 300);
        glow->setOpacity(200);
        // Takes in the reset to the starting place and opacity, so that both runs begin alike; its
        // area is not added to the sum.
        display_.update(scene(), winSize(), kPixels);
        double drawn = 0;
        for (int step = 1; step <= 6; ++step) {
            SCOPED_TRACE(step);
            cover->setPosition(300 + step * 60, 300 + step * 20);
            // On even steps the picture below changes too, to opacity 180, 160 and 140, so it
            // needs drawing beyond the strip that the cover uncovers.
            if (step % 2 == 0) {
                glow->setOpacity(static_cast<std::uint8_t>(200 - step * 10));
            }
            display_.update(scene(), winSize(), kPixels);
            drawn += display_.getAreaDrawn();
            EXPECT_EQ(pixelsApart(display_.getShownPicture(),
                                  display_.render({scene()}, winSize(), kPixels, kBlack))
                          .first,
                      0);
        }
        return drawn;
    };
    // An opacity of 254 looks almost the same but lets the picture below show through, so nothing
    // may be skipped; it is the measure for the opaque run.
    const double translucent = run(254);
    const double opaque = run(255);
    // Six frames: of a window of 400 by 300 points, hidden where its squares lie within it but
    // for a point along each edge.
    EXPECT_GT(translucent - opaque, 6 * 0.9 * 384 * 288);
}

} // namespace
} // namespace grumbleton
