#include <cmath>

#include "engine/core/Changes.h"
#include "engine/render/Damage.h"
#include "engine/render/JoinedAreas.h"
#include "engine/render/SquareGrid.h"
#include "engine/window/Display.h"
#include "support/ScreenTest.h"

namespace grumbleton {
namespace {

using namespace engine;

Texture* plain(int width, int height, Rgba color) {
    Image image(width, height);
    std::fill_n(image.data(), width * height, color.premultiplied());
    return Texture::create(std::move(image));
}

/// How many pixels differ, and by how much at most.
std::pair<int, int> difference(const Image& one, const Image& other) {
    if (one.width() != other.width() || one.height() != other.height()) {
        return {-1, -1};
    }
    std::pair<int, int> found{0, 0};
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const Rgba a = one.at(x, y);
            const Rgba b = other.at(x, y);
            const int most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g),
                                       std::abs(a.b - b.b), std::abs(a.a - b.a)});
            found = {found.first + (most > 0 ? 1 : 0), std::max(found.second, most)};
        }
    }
    return found;
}

class PartialDrawingTest : public ScreenTest {
protected:
    PartialDrawingTest() : display_(*Director::shared().getDisplay()) {}

    /// Draws again what changed, and compares the picture kept with the whole scene drawn anew.
    std::pair<int, int> redrawnAgainstWhole(Size pixels = kPixels) {
        display_.update(scene(), winSize(), pixels);
        return difference(display_.getShownPicture(),
                          display_.render({scene()}, winSize(), pixels, kBlack));
    }

    static constexpr Size kPixels{512, 384};
    Display& display_;
};

TEST_F(PartialDrawingTest, EveryKindOfChangeIsDrawnAsTheWholeSceneWouldBe) {
    add(ColorLayer::create({30, 20, 10, 255}));
    Sprite* mover = add(Sprite::createWithTexture(plain(60, 40, {200, 40, 40, 255})), {200, 200});
    Sprite* veil = add(Sprite::createWithTexture(plain(80, 80, {40, 200, 40, 128})), {220, 210});
    Sprite* far = add(Sprite::createWithTexture(plain(30, 30, {40, 40, 220, 255})), {900, 600});
    auto* clip =
        add(ClippingNode::create(PolygonNode::create({{0, 0}, {100, 0}, {100, 100}, {0, 100}})));
    clip->setPosition(500, 100);
    clip->addChild(ColorLayer::create({250, 250, 250, 255}));
    Node* cached = add(Node::create());
    cached->setCachedDrawing(true);
    Sprite* inCache =
        cached->addChild(Sprite::createWithTexture(plain(50, 50, {250, 200, 0, 200})));
    inCache->setPosition(100, 600);
    Texture* patched = far->getTexture();
    // Mostly transparent, so drawn as the squares that show something; a twin shares its picture
    // in another colour.
    Image corner(200, 200);
    std::fill_n(corner.data(), 40 * 200, Rgba{200, 100, 0, 255});
    Sprite* sparse = add(Sprite::createWithTexture(Texture::create(std::move(corner))), {700, 500});
    Sprite* twin = add(Sprite::createWithSpriteFrame(sparse->getDisplayFrame()), {750, 300});
    twin->setColor({90, 255, 90});
    // A group whose own changes reach trees under it that did not change themselves.
    Node* group = add(Node::create());
    group->setCascadeOpacityEnabled(true);
    group->setCascadeColorEnabled(true);
    Node* inner = group->addChild(Node::create());
    inner->setCascadeOpacityEnabled(true);
    inner->addChild(Sprite::createWithTexture(plain(40, 40, {220, 220, 220, 255})))
        ->setPosition(300, 500);
    group->addChild(Sprite::createWithTexture(plain(30, 30, {120, 220, 220, 255})))
        ->setPosition(380, 500);
    ASSERT_TRUE(display_.update(scene(), winSize(), kPixels));

    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"a move", [&] { mover->setPosition(260, 180); }},
        {"a colour and an opacity",
         [&] {
             mover->setColor({120, 255, 255});
             veil->setOpacity(60);
         }},
        {"two overlapping pictures change places", [&] { mover->setZOrder(5); }},
        {"a picture goes", [&] { veil->removeFromParent(); }},
        {"a picture comes",
         [&] {
             add(Sprite::createWithTexture(plain(20, 20, kRed)), {40, 40});
         }},
        {"the clip moves, its content stays", [&] { clip->getStencil()->setPosition(30, 20); }},
        {"the clip turns inside out", [&] { clip->setInverted(true); }},
        {"pixels of a texture are replaced", [&] { patched->replacePixels(0, 0, Image(10, 10)); }},
        {"something inside a cached drawing", [&] { inCache->setScale(1.5f); }},
        {"a mostly transparent picture gets pixels where it had none",
         [&] { sparse->getTexture()->replacePixels(120, 120, Image(60, 60, kRed)); }},
        {"one of two sprites of a picture changes its colour",
         [&] {
             sparse->setColor({255, 120, 120});
         }},
        {"a group fades, and its grandchild with it", [&] { group->setOpacity(90); }},
        {"a group is tinted",
         [&] {
             group->setColor({255, 90, 90});
         }},
        {"a group moves, its trees stay as they were", [&] { group->setPosition(-40, 30); }},
        {"a group turns", [&] { group->setRotation(5); }},
        {"a tree is hidden, and another shown",
         [&] {
             inner->setVisible(false);
             twin->setVisible(false);
         }},
        {"it is shown again", [&] { inner->setVisible(true); }},
        {"distant changes at once",
         [&] {
             far->setPositionX(950);
             mover->setPositionY(150);
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        EXPECT_EQ(redrawnAgainstWhole(), std::make_pair(0, 0));
    }
}

TEST_F(PartialDrawingTest, TreesDrawnApartShowAsTheWholeSceneWouldThroughEveryChange) {
    add(ColorLayer::create({30, 20, 10, 255}));
    Sprite* below = add(Sprite::createWithTexture(plain(300, 200, {90, 160, 40, 200})), {300, 300});
    Sprite* glow = add(Sprite::createWithTexture(plain(900, 700, {250, 140, 40, 90})), winCenter());
    glow->setBlendFunc(kBlendAdditive);
    glow->setDrawnApart(true);
    Sprite* veil = add(Sprite::createWithTexture(plain(700, 500, {20, 40, 200, 120})), {600, 400});
    Sprite* spark = add(Sprite::createWithTexture(plain(60, 60, {200, 200, 90, 160})), {450, 350});
    spark->setBlendFunc(kBlendAdditive);
    Node* figure = add(Node::create());
    figure->setDrawnApart(true);
    Sprite* limb = figure->addChild(Sprite::createWithTexture(plain(120, 80, {220, 60, 160, 180})));
    limb->setPosition(520, 420);
    auto* clip =
        add(ClippingNode::create(PolygonNode::create({{0, 0}, {140, 0}, {140, 90}, {0, 90}})));
    clip->setPosition(480, 380);
    Sprite* clipped =
        clip->addChild(Sprite::createWithTexture(plain(200, 200, {250, 250, 250, 150})));
    clipped->setPosition(60, 40);
    Node* cached = add(Node::create());
    cached->setCachedDrawing(true);
    Sprite* inCache =
        cached->addChild(Sprite::createWithTexture(plain(80, 80, {250, 200, 0, 140})));
    inCache->setPosition(560, 330);
    inCache->setDrawnApart(true); // Within a cached drawing it is not drawn apart.
    Sprite* above =
        add(Sprite::createWithTexture(plain(400, 120, {240, 240, 240, 100})), {500, 500});
    ASSERT_TRUE(display_.update(scene(), winSize(), kPixels));
    ASSERT_EQ(redrawnAgainstWhole().second, 0);

    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"the glow flickers", [&] { glow->setOpacity(150); }},
        {"the figure moves", [&] { limb->setPosition(560, 400); }},
        {"below them", [&] { below->setPositionX(340); }},
        {"between them",
         [&] {
             veil->setOpacity(200);
             spark->setPositionY(300);
         }},
        {"above them",
         [&] {
             above->setColor({255, 120, 120});
         }},
        {"within a clip above", [&] { clipped->setPositionX(90); }},
        {"within a cached drawing", [&] { inCache->setScale(1.3f); }},
        // What changed above was drawn into the window only: laid over the glow now, the picture
        // of what lies above must show it.
        {"the glow flickers under what changed above", [&] { glow->setOpacity(120); }},
        {"the glow is drawn with the rest again", [&] { glow->setDrawnApart(false); }},
        {"and apart again, flickering",
         [&] {
             glow->setDrawnApart(true);
             glow->setOpacity(60);
         }},
        {"the figure goes", [&] { figure->removeFromParent(); }},
        {"a picture comes above the glow",
         [&] {
             add(Sprite::createWithTexture(plain(50, 50, kRed)), {200, 600});
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        // Layers laid over each other as pictures of their own round once more.
        EXPECT_LE(redrawnAgainstWhole().second, 1);
    }
}

TEST_F(PartialDrawingTest, AGlowDrawnApartCostsThePicturesAroundItAndItself) {
    add(ColorLayer::create({30, 20, 10, 255}));
    Sprite* glow =
        add(Sprite::createWithTexture(plain(1024, 768, {250, 140, 40, 90})), winCenter());
    glow->setBlendFunc(kBlendAdditive);
    for (int veil = 0; veil < 6; ++veil) {
        add(Sprite::createWithTexture(plain(1024, 768, {20, 40, 200, 30})), winCenter());
    }
    const double window = 1024.0 * 768;
    const auto flicker = [&](std::uint8_t opacity) {
        glow->setOpacity(opacity);
        EXPECT_TRUE(display_.update(scene(), winSize(), kPixels));
        return display_.getAreaDrawn() / window;
    };
    ASSERT_TRUE(display_.update(scene(), winSize(), kPixels));
    EXPECT_NEAR(flicker(120), 8, 0.1);
    glow->setDrawnApart(true);
    flicker(100); // The pictures of what lies below and above it are drawn once.
    // The glow's own picture, then the pictures of what lies below it, of it and of what lies
    // above it laid in turn into the window.
    EXPECT_NEAR(flicker(80), 4, 0.1);
    EXPECT_LE(redrawnAgainstWhole().second, 1);
    // A change above it alone: the picture of what lies below the veils brought up to date once
    // (what lies below the glow, and the glow), laid, and the veils drawn over it in the window.
    const auto veil = [&](std::uint8_t opacity) {
        scene()->getChildren().back()->setOpacity(opacity);
        EXPECT_TRUE(display_.update(scene(), winSize(), kPixels));
        return display_.getAreaDrawn() / window;
    };
    EXPECT_NEAR(veil(40), 2 + 1 + 6, 0.1);
    EXPECT_NEAR(veil(50), 1 + 6, 0.1);
    // Where what lies above kept changing, the picture of what lies below it is brought up to date
    // as soon as the glow changes under it: the glow, those two pictures again, that picture laid
    // and the veils; the next change above alone costs that picture laid and the veils.
    glow->setOpacity(90);
    EXPECT_NEAR(veil(60), 1 + 2 + 1 + 6, 0.1);
    EXPECT_NEAR(veil(70), 1 + 6, 0.1);
    EXPECT_LE(redrawnAgainstWhole().second, 1);
    // Where the veils change with the glow, even after a frame in which they did not, they are
    // drawn over the picture below them, brought up to date there, as where they change alone: the
    // glow, that picture's two parts, it laid and the veils. When they change alone next, that
    // picture is laid as it is.
    glow->setOpacity(100);
    EXPECT_TRUE(display_.update(scene(), winSize(), kPixels));
    glow->setOpacity(110);
    EXPECT_NEAR(veil(80), 1 + 2 + 1 + 6, 0.1);
    EXPECT_NEAR(veil(90), 1 + 6, 0.1);
    // The six veils, laid over each other in their picture, round there once more each.
    EXPECT_LE(redrawnAgainstWhole().second, 2);
}

TEST_F(PartialDrawingTest, AGlowOverAStillRoomIsKeptDrawnOverItUntilTheRoomChanges) {
    ColorLayer* room = add(ColorLayer::create({90, 60, 40, 255}));
    Sprite* glow =
        add(Sprite::createWithTexture(plain(1024, 768, {250, 140, 40, 90})), winCenter());
    glow->setBlendFunc(kBlendAdditive);
    glow->setDrawnApart(true);
    Sprite* veil = add(Sprite::createWithTexture(plain(1024, 768, {20, 40, 200, 60})), winCenter());
    Sprite* shade = add(Sprite::createWithTexture(plain(1024, 768, {0, 0, 0, 80})), winCenter());
    shade->setDrawnApart(true);
    Sprite* sign = add(Sprite::createWithTexture(plain(100, 100, {90, 160, 40, 230})), {400, 400});
    const double window = 1024.0 * 768;
    const double signArea = 100.0 * 100 / window;
    // What the frame drew, the kept picture compared with the whole scene after.
    const auto drawn = [&] {
        EXPECT_TRUE(display_.update(scene(), winSize(), kPixels));
        const double area = display_.getAreaDrawn() / window;
        EXPECT_LE(difference(display_.getShownPicture(),
                             display_.render({scene()}, winSize(), kPixels, kBlack))
                      .second,
                  1);
        return area;
    };
    ASSERT_TRUE(display_.update(scene(), winSize(), kPixels));
    // The veil between the glow and the shade: it, and the five parts laid in turn.
    veil->setOpacity(200);
    EXPECT_NEAR(drawn(), 1 + 4 + signArea, 0.1);
    // While the sign alone moves, the room stays: the glow's picture comes to hold it.
    for (int frame = 0; frame < 30; ++frame) {
        sign->setPositionX(410 - static_cast<float>(frame % 2) * 10);
        drawn();
    }
    // The shade and the sign over it, still for a while but where the sign moved, are laid as one
    // picture, brought up to date first: the veil, that picture, and the glow's, the veil's and it
    // laid.
    veil->setOpacity(150);
    EXPECT_NEAR(drawn(), 1 + 1 + 3, 0.1);
    veil->setOpacity(120);
    EXPECT_NEAR(drawn(), 1 + 3, 0.1);
    // The glow drawn over the room's picture, and laid with the rest.
    glow->setOpacity(200);
    EXPECT_NEAR(drawn(), 2 + 3, 0.1);
    // The room changes: it, and the glow drawn again alone, and every part laid.
    room->setColor({100, 60, 40});
    EXPECT_NEAR(drawn(), 2 + 4, 0.1);
    veil->setOpacity(100);
    EXPECT_NEAR(drawn(), 1 + 4, 0.1);
}

TEST_F(PartialDrawingTest, ALightJustBelowTheLastPartIsNotLaidWithIt) {
    ColorLayer* room = add(ColorLayer::create({200, 190, 180, 255}));
    // Light added to bright pixels saturates before the shade over it darkens them: laid over each
    // other first, the shade would darken the light before it met the room.
    Sprite* light =
        add(Sprite::createWithTexture(plain(700, 500, {250, 200, 90, 120})), {500, 380});
    light->setBlendFunc(kBlendAdditive);
    light->setDrawnApart(true);
    add(Sprite::createWithTexture(plain(1024, 768, {0, 0, 0, 140})), winCenter());
    ASSERT_TRUE(display_.update(scene(), winSize(), kPixels));
    for (const std::uint8_t red : {210, 220}) {
        room->setColor({red, 190, 180});
        EXPECT_LE(redrawnAgainstWhole().second, 1);
    }
}

TEST_F(PartialDrawingTest, ALightAndTheShadeOverItApartKeepNoPictureOfTheNothingBetweenThem) {
    add(ColorLayer::create({200, 190, 180, 255}));
    // The window's own picture is made by the first frame drawn, whichever test drew it.
    ASSERT_TRUE(display_.update(scene(), winSize(), kPixels));
    const int before = LayerTarget::countAlive();
    // Light added to bright pixels saturates before the shade over it darkens them.
    Sprite* light =
        add(Sprite::createWithTexture(plain(700, 500, {250, 200, 90, 120})), {500, 380});
    light->setBlendFunc(kBlendAdditive);
    light->setDrawnApart(true);
    Sprite* shade = add(Sprite::createWithTexture(plain(1024, 768, {0, 0, 0, 140})), winCenter());
    shade->setDrawnApart(true);
    shade->setZOrder(1);
    Sprite* sign = add(Sprite::createWithTexture(plain(200, 200, {90, 160, 40, 230})), {400, 400});
    sign->setZOrder(1);
    ASSERT_TRUE(display_.update(scene(), winSize(), kPixels));
    // Below the light, the light, the shade and above it, and the four below the last laid.
    EXPECT_EQ(LayerTarget::countAlive(), before + 5);
    for (const float x : {440.0F, 480.0F}) {
        sign->setPositionX(x);
        EXPECT_LE(redrawnAgainstWhole().second, 1);
    }
    light->setOpacity(200);
    EXPECT_LE(redrawnAgainstWhole().second, 1);
    // Something between them gets a picture once it is there.
    add(Sprite::createWithTexture(plain(100, 100, {250, 250, 250, 200})), {300, 300});
    EXPECT_LE(redrawnAgainstWhole().second, 1);
    EXPECT_EQ(LayerTarget::countAlive(), before + 6);
}

/// A bright room, a part drawn apart over it, and a light of `size` at `at` under a veil of its
/// own part, which is drawn apart or is the last, with a sign above. Light added to bright pixels
/// saturates before the veil darkens them; in the part's picture alone the veil darkens it first.
class LitPartTest : public PartialDrawingTest {
protected:
    void addLitScene(bool between, Size size, Point at) {
        runScene(Scene::create());
        add(ColorLayer::create({200, 190, 180, 255}));
        below_ = add(Sprite::createWithTexture(plain(300, 300, {90, 160, 40, 200})), {420, 360});
        below_->setDrawnApart(true);
        Node* lit = add(Node::create());
        lit->setDrawnApart(between);
        light_ = lit->addChild(Sprite::createWithTexture(plain(
            static_cast<int>(size.width), static_cast<int>(size.height), {250, 200, 90, 120})));
        light_->setPosition(at);
        light_->setBlendFunc(kBlendAdditive);
        veil_ = lit->addChild(Sprite::createWithTexture(plain(300, 200, {20, 40, 200, 140})));
        veil_->setPosition(520, 400);
        sign_ = add(Sprite::createWithTexture(plain(100, 100, {250, 250, 250, 200})), {800, 600});
        ASSERT_TRUE(display_.update(scene(), winSize(), kPixels));
    }

    /// Each change in turn, the kept picture compared with the whole scene after it.
    void expectEachAsWhole(
        const std::vector<std::pair<const char*, std::function<void()>>>& changes) {
        for (const auto& [name, change] : changes) {
            SCOPED_TRACE(name);
            change();
            EXPECT_LE(redrawnAgainstWhole().second, 1);
        }
    }

    Sprite* below_ = nullptr;
    Sprite* light_ = nullptr;
    Sprite* veil_ = nullptr;
    Sprite* sign_ = nullptr;
};

TEST_F(LitPartTest, ALightUnderAPieceOfItsOwnPartSaturatesFirstInEveryPart) {
    for (const bool between : {false, true}) {
        SCOPED_TRACE(between ? "in a part between others" : "in the last part");
        addLitScene(between, {500, 400}, {500, 380});
        expectEachAsWhole({
            {"the veil moves", [&] { veil_->setPositionX(560); }},
            {"the light flickers", [&] { light_->setOpacity(200); }},
            {"and again", [&] { light_->setOpacity(160); }},
            {"the part below changes", [&] { below_->setOpacity(120); }},
            {"and again, alone", [&] { below_->setPositionX(460); }},
            {"what lies above moves over the light", [&] { sign_->setPosition(600, 420); }},
            {"and again", [&] { sign_->setPosition(640, 440); }},
            {"everything at once",
             [&] {
                 below_->setOpacity(200);
                 light_->setOpacity(255);
                 sign_->setPosition(580, 400);
             }},
        });
    }
}

TEST_F(LitPartTest, APictureLeftOutOfDateUnderItsOwnLightIsDrawnOnceTheLightGoes) {
    for (const bool between : {false, true}) {
        SCOPED_TRACE(between ? "in a part between others" : "in the last part");
        // The light ends at x 500, within a square that runs to 512; the veil over it reaches on.
        addLitScene(between, {200, 200}, {400, 400});
        // Where the light was, the part is drawn in place of its picture while the veil fades;
        // once the light has gone, beyond its own edge the picture is laid as it is now.
        expectEachAsWhole({
            {"the veil fades over the light", [&] { veil_->setOpacity(60); }},
            {"the part below changes under it", [&] { below_->setOpacity(120); }},
            {"and again, the veil still a while", [&] { below_->setOpacity(160); }},
            {"the light goes", [&] { light_->setVisible(false); }},
            {"the part below changes again", [&] { below_->setOpacity(200); }},
            {"the light comes back", [&] { light_->setVisible(true); }},
            {"the veil darkens over it", [&] { veil_->setOpacity(220); }},
            {"the light goes again, and the part below changes",
             [&] {
                 light_->setVisible(false);
                 below_->setOpacity(120);
             }},
        });
    }
}

// A tree apart that draws nothing divides the scene in two: what lies above it is drawn in the
// window over the picture of what lies below it, never laid as a picture of its own, in which a
// light added before a shade over it would not saturate against what lies below.
TEST_F(PartialDrawingTest, AboveAnEmptyTreeApartIsDrawnInTheWindowOverAPictureOfWhatLiesBelow) {
    add(ColorLayer::create({200, 190, 180, 255}));
    ASSERT_TRUE(display_.update(scene(), winSize(), kPixels));
    const int before = LayerTarget::countAlive();
    std::vector<Sprite*> veils;
    for (int veil = 0; veil < 3; ++veil) {
        veils.push_back(
            add(Sprite::createWithTexture(plain(1024, 768, {20, 40, 200, 30})), winCenter()));
    }
    add(Node::create())->setDrawnApart(true);
    Sprite* light =
        add(Sprite::createWithTexture(plain(1024, 768, {250, 200, 90, 120})), winCenter());
    light->setBlendFunc(kBlendAdditive);
    Sprite* shade = add(Sprite::createWithTexture(plain(1024, 768, {0, 0, 0, 140})), winCenter());
    ASSERT_TRUE(display_.update(scene(), winSize(), kPixels));
    // The picture of what lies below, and the one of all below the last, which stays unused.
    EXPECT_EQ(LayerTarget::countAlive(), before + 2);
    EXPECT_EQ(redrawnAgainstWhole().second, 0);
    const double window = 1024.0 * 768;
    const auto drawn = [&](const std::function<void()>& change) {
        change();
        EXPECT_TRUE(display_.update(scene(), winSize(), kPixels));
        return display_.getAreaDrawn() / window;
    };
    // Above alone: the picture below laid, and the light and the shade.
    EXPECT_NEAR(drawn([&] { light->setOpacity(200); }), 1 + 2, 0.1);
    EXPECT_EQ(redrawnAgainstWhole().second, 0);
    // Below as well: the layers below drawn into their picture again, and the same.
    EXPECT_NEAR(drawn([&] {
                    veils.front()->setOpacity(120);
                    shade->setOpacity(100);
                }),
                4 + 1 + 2, 0.1);
    EXPECT_EQ(redrawnAgainstWhole().second, 0);
    EXPECT_NEAR(drawn([&] { veils.back()->setOpacity(90); }), 4 + 1 + 2, 0.1);
    EXPECT_EQ(redrawnAgainstWhole().second, 0);
    // A picture between them brings back the pictures of every part, laid over each other.
    add(Sprite::createWithTexture(plain(100, 100, {250, 250, 250, 200})), {300, 300})
        ->setZOrder(-1);
    EXPECT_LE(redrawnAgainstWhole().second, 1);
}

TEST_F(PartialDrawingTest, AScreenThatLeavesLetsGoOfThePicturesOfItsPartsAtOnce) {
    add(ColorLayer::create({30, 20, 10, 255}));
    Sprite* glow = add(Sprite::createWithTexture(plain(900, 700, {250, 140, 40, 90})), winCenter());
    glow->setDrawnApart(true);
    add(Sprite::createWithTexture(plain(400, 120, {240, 240, 240, 100})), {500, 500});
    ASSERT_TRUE(display_.update(scene(), winSize(), kPixels));
    const int withParts = LayerTarget::countAlive();

    runScene(Scene::create()); // Not drawn yet, as while the next screen loads.
    // Below, the glow, above, and the two below the last laid over each other.
    EXPECT_EQ(LayerTarget::countAlive(), withParts - 4);
    add(Sprite::createWithTexture(plain(300, 200, {90, 160, 40, 200})), {300, 300});
    EXPECT_EQ(redrawnAgainstWhole(), std::make_pair(0, 0));
    EXPECT_EQ(LayerTarget::countAlive(), withParts - 4);
}

TEST_F(PartialDrawingTest, TreesThatDidNotChangeAreTakenFromTheLastNotesUnlessAChangeIsUnknown) {
    add(ColorLayer::create({30, 20, 10, 255}));
    Node* still = add(Node::create());
    for (int index = 0; index < 40; ++index) {
        Sprite* item =
            still->addChild(Sprite::createWithTexture(plain(12, 12, {200, 200, 200, 255})));
        item->setPosition(40 + 20 * index, 600);
        item->addChild(Sprite::createWithTexture(plain(4, 4, kRed)));
    }
    Node* holder = add(Node::create());
    Sprite* dot = holder->addChild(Sprite::createWithTexture(plain(10, 10, kWhite)));
    dot->setPosition(100, 100);
    ASSERT_TRUE(display_.update(scene(), winSize(), kPixels));
    // Once the pixels of opaque pictures have been read, every tree is noted again.
    display_.update(scene(), winSize(), kPixels);
    const auto takenAfter = [&](const std::function<void()>& change) {
        const std::uint64_t before = display_.getTreesTaken();
        change();
        EXPECT_EQ(redrawnAgainstWhole(), std::make_pair(0, 0));
        return display_.getTreesTaken() - before;
    };
    // The still row is taken whole; the dot's holder and the scene are walked, and the
    // background, a single piece, is noted again.
    EXPECT_EQ(takenAfter([&] { dot->setPosition(104, 100); }), 1U);
    // A change that no node marked, such as a bone's picture swapped, walks every tree again.
    EXPECT_EQ(takenAfter([&] {
                  dot->setPosition(108, 100);
                  Changes::markChanged();
              }),
              0U);
    // Within the row, the other 39 of its pictures, with the dot's holder.
    EXPECT_EQ(takenAfter([&] { still->getChildren()[7]->setPositionY(560); }), 40U);
    // Texture pixels replaced may change how any tree draws.
    EXPECT_EQ(takenAfter([&] { dot->getTexture()->replacePixels(0, 0, Image(4, 4, kRed)); }), 0U);
}

TEST_F(PartialDrawingTest, PicturesJustOutsideTheAreaThatShareItsEdgePixelsAreDrawnToo) {
    // At 1.6 points a pixel, the last pixel of the area around the dot (to x 711) has its centre
    // at 711.2, which the picture beside it covers; a picture or a square of one wholly outside
    // the area may still show in its edge pixels.
    constexpr Size kUneven{640, 480};
    add(ColorLayer::create({30, 20, 10, 255}));
    Sprite* dot = add(Sprite::createWithTexture(plain(10, 10, kWhite)), {705, 405});
    add(Sprite::createWithTexture(plain(20, 10, {0, 120, 250, 255})), {721.1f, 405});
    ASSERT_TRUE(display_.update(scene(), winSize(), kUneven));
    dot->setColor({90, 90, 90});
    EXPECT_EQ(redrawnAgainstWhole(kUneven), std::make_pair(0, 0));
}

TEST_F(PartialDrawingTest, TheLastPartIsDrawnInTheWindowOnlyOnThePixelsLaidUnderIt) {
    // At 45/64 of a pixel a point, an area on whole pixels lands a hair off them in floats; the
    // last part, drawn over the picture laid under it, must not reach the row beyond.
    constexpr Size kUneven{720, 540};
    add(ColorLayer::create({30, 20, 10, 255}));
    add(Sprite::createWithTexture(plain(600, 400, {250, 140, 40, 90})), winCenter())
        ->setDrawnApart(true);
    add(Sprite::createWithTexture(plain(1024, 768, {20, 40, 200, 120})), winCenter());
    Sprite* mover = add(Sprite::createWithTexture(plain(37, 29, {200, 200, 90, 160})), {100, 100});
    ASSERT_TRUE(display_.update(scene(), winSize(), kUneven));
    int worst = 0;
    for (int step = 1; step <= 40; ++step) {
        mover->setPosition(100 + 19.3f * static_cast<float>(step),
                           100 + 13.7f * static_cast<float>(step));
        worst = std::max(worst, redrawnAgainstWhole(kUneven).second);
    }
    EXPECT_LE(worst, 1);
}

TEST_F(PartialDrawingTest, NothingChangedDrawsNothingAndASmallChangeOnlyItsOwnArea) {
    add(ColorLayer::create({30, 20, 10, 255}));
    Sprite* dot = add(Sprite::createWithTexture(plain(10, 10, kWhite)), {100, 100});
    add(Sprite::createWithTexture(plain(10, 10, kWhite)), {800, 600});
    ASSERT_TRUE(display_.update(scene(), winSize(), kPixels));
    EXPECT_FALSE(display_.update(scene(), winSize(), kPixels));

    // The same values set again change nothing that is drawn.
    dot->setPosition(100, 100);
    EXPECT_FALSE(display_.update(scene(), winSize(), kPixels));

    dot->setPosition(104, 100);
    EXPECT_TRUE(display_.update(scene(), winSize(), kPixels));
    // The background and the dot, each within the dot's old and new places, and a point around.
    EXPECT_LT(display_.getAreaDrawn(), 2 * 16 * 12);
    EXPECT_EQ(display_.getDrawCallCount(), 2);
}

// A popup swells and settles with the dimming over the whole window that it holds: the dimming
// looks the same at every step, so only the popup's own pictures are drawn again; moved off the
// window's edge, the dimming is drawn again as it should be.
TEST_F(PartialDrawingTest, ADimmingOverTheWholeWindowIsNotDrawnAgainAsItsPopupSwells) {
    add(Sprite::createWithTexture(plain(200, 100, {90, 160, 40, 255})), {300, 300});
    Layer* popup = add(Layer::create());
    popup->addChild(ColorLayer::create({0, 0, 0, 120}));
    popup->addChild(Sprite::createWithTexture(plain(100, 60, kWhite)))->setPosition(winCenter());
    ASSERT_TRUE(display_.update(scene(), winSize(), kPixels));
    const double window = static_cast<double>(winWidth()) * winHeight();
    const auto areaRedrawn = [&] {
        double area = 0;
        for (const Rect& each :
             display_.getDrawnAreas().value_or(std::vector{Rect{{}, winSize()}})) {
            area += static_cast<double>(each.size.width) * each.size.height;
        }
        return area / window;
    };
    for (const float scale : {1.02F, 1.05F, 1.0F}) {
        SCOPED_TRACE(scale);
        popup->setScale(scale);
        EXPECT_EQ(redrawnAgainstWhole(), std::make_pair(0, 0));
        EXPECT_LT(areaRedrawn(), 0.02);
    }
    popup->setPositionX(100);
    EXPECT_EQ(redrawnAgainstWhole(), std::make_pair(0, 0));
    EXPECT_GT(areaRedrawn(), 0.9);
}

TEST_F(PartialDrawingTest, WhatAnOpaquePictureHidesIsDrawnAgainOnceItNoLongerHidesIt) {
    add(ColorLayer::create({30, 20, 10, 255}));
    Sprite* glow =
        add(Sprite::createWithTexture(plain(800, 600, {250, 140, 40, 200})), winCenter());
    Node* holder = add(Node::create());
    Sprite* cover =
        holder->addChild(Sprite::createWithTexture(plain(400, 300, {60, 90, 200, 255})));
    const double window = 1024.0 * 768;
    std::uint8_t opacity = 200;
    const auto flicker = [&] {
        glow->setOpacity(opacity -= 10);
        EXPECT_TRUE(display_.update(scene(), winSize(), kPixels));
        return display_.getAreaDrawn() / window;
    };
    const auto drawnWhole = [&] { return display_.render({scene()}, winSize(), kPixels, kBlack); };
    double uncovered = 0;
    enum { kTogether, kApart, kCached };
    for (const int setting : {kTogether, kApart, kCached}) {
        const bool apart = setting == kApart;
        SCOPED_TRACE(apart ? "the glow drawn apart" : setting == kCached ? "the cover cached" : "");
        glow->setDrawnApart(apart);
        holder->setCachedDrawing(setting == kCached);
        cover->setPosition(500, 380);
        cover->setRotation(0);
        cover->setOpacity(255);
        ASSERT_TRUE(display_.update(scene(), winSize(), kPixels)); // The pixels are read.
        flicker();
        const double hidden = flicker();
        cover->setOpacity(254);
        display_.update(scene(), winSize(), kPixels);
        const double uncut = flicker();
        uncovered = uncut;
        EXPECT_LT(hidden + 0.25, uncut) << "what the cover hides is left as it was";
        const int tolerance = apart ? 1 : 0; // Pictures of parts laid over each other round.

        const std::vector<std::pair<const char*, std::function<void()>>> changes{
            {"the cover is opaque again", [&] { cover->setOpacity(255); }},
            {"it is tinted",
             [&] {
                 cover->setColor({200, 255, 120});
             }},
            {"it turns by a quarter", [&] { cover->setRotation(90); }},
            {"it moves", [&] { cover->setPositionX(420); }},
            {"it turns a little", [&] { cover->setRotation(100); }},
            {"it becomes translucent",
             [&] {
                 cover->setRotation(180);
                 cover->setOpacity(150);
             }},
        };
        for (const auto& [name, change] : changes) {
            SCOPED_TRACE(name);
            change();
            flicker();
            EXPECT_LE(redrawnAgainstWhole().second, tolerance);
            flicker(); // Under the cover as it is now.
            EXPECT_LE(difference(display_.getShownPicture(), drawnWhole()).second, tolerance);
        }
        // The glow left as it was under a cover drawn apart from it, which then goes: the glow's
        // picture is drawn again where the cover was.
        cover->setOpacity(255);
        flicker();
        EXPECT_LT(flicker() + 0.25, uncut);
        cover->setPosition(200, 150);
        EXPECT_LE(redrawnAgainstWhole().second, tolerance);
        cover->setPosition(500, 380);
        flicker();
        cover->setVisible(false);
        EXPECT_LE(redrawnAgainstWhole().second, tolerance);
        cover->setVisible(true);
    }
    // A cached drawing is laid as one picture, which a picture in it after the cover that darkens
    // what it is drawn over by its colour makes less opaque there: the glow shows through.
    cover->setOpacity(255);
    Sprite* darkening =
        holder->addChild(Sprite::createWithTexture(plain(100, 100, {255, 255, 255, 128})));
    darkening->setPosition(500, 380);
    darkening->setBlendFunc({BlendFactor::Zero, BlendFactor::SourceColor});
    flicker();
    EXPECT_GT(flicker() + 0.25, uncovered);
    EXPECT_EQ(redrawnAgainstWhole().second, 0);
}

// Many changes one after another under a board in a later part, as a fire's steps behind a sign,
// draw nothing while it hides them, however many, and show as they are once it goes.
TEST_F(PartialDrawingTest, ManyChangesUnderOneCoverStayHiddenUntilItGoes) {
    add(ColorLayer::create({30, 20, 10, 255}));
    Node* flames = add(Node::create());
    flames->setDrawnApart(true);
    std::vector<Sprite*> steps;
    for (int index = 0; index < 20; ++index) {
        steps.push_back(
            flames->addChild(Sprite::createWithTexture(plain(40, 40, {250, 140, 40, 200}))));
        steps.back()->setPosition(340 + index % 5 * 60, 280 + index / 5 * 60);
    }
    Sprite* board = add(Sprite::createWithTexture(plain(400, 300, {60, 90, 200, 255})));
    board->setPosition(500, 380);
    ASSERT_TRUE(display_.update(scene(), winSize(), kPixels)); // The pixels are read.
    display_.update(scene(), winSize(), kPixels);
    int framesDrawn = 0;
    for (Sprite* step : steps) {
        step->setOpacity(100);
        framesDrawn += display_.update(scene(), winSize(), kPixels) ? 1 : 0;
    }
    EXPECT_EQ(framesDrawn, 0);
    board->setVisible(false);
    EXPECT_LE(redrawnAgainstWhole().second, 1); // Pictures of parts laid over each other round.
}

TEST_F(PartialDrawingTest, AFlickeringRingOfStripsIsDrawnAlongTheRingAsTheWholeSceneWouldBe) {
    add(ColorLayer::create({30, 20, 10, 255}));
    add(Sprite::createWithTexture(plain(300, 60, {40, 90, 200, 255})), {512, 384});
    // The rows of a round glow with a hole, 110 to 200 points from the middle, eight points high.
    std::vector<Sprite*> strips;
    for (float y = -200; y < 200; y += 8) {
        const float middle = std::abs(y + 4);
        const float outer = std::floor(std::sqrt(200 * 200 - middle * middle));
        const float inner = middle < 110 ? std::ceil(std::sqrt(110 * 110 - middle * middle)) : 0;
        const std::vector<std::pair<float, float>> runs =
            inner > 0 ? std::vector<std::pair<float, float>>{{-outer, -inner}, {inner, outer}}
                      : std::vector<std::pair<float, float>>{{-outer, outer}};
        for (const auto& [from, to] : runs) {
            Sprite* strip = add(Sprite::createWithTexture(
                                    plain(static_cast<int>(to - from), 8, {250, 220, 120, 160})),
                                {512 + (from + to) / 2, 384 + y + 4});
            strips.push_back(strip);
        }
    }
    ASSERT_EQ(redrawnAgainstWhole(), std::make_pair(0, 0));
    for (int frame = 0; frame < 4; ++frame) {
        for (Sprite* strip : strips) {
            strip->setColor(frame % 2 == 0 ? Color{255, 150, 150} : kWhite);
        }
        EXPECT_EQ(redrawnAgainstWhole(), std::make_pair(0, 0)) << "frame " << frame;
        float drawn = 0;
        for (const Rect& area : display_.getDrawnAreas().value_or(std::vector{Rect{}})) {
            drawn += area.size.width * area.size.height;
        }
        // The ring shows on 0.55 of its box of 400 points a side; joined pair by pair, its strips
        // were drawn as 0.89 of it.
        EXPECT_LT(drawn, 0.8f * 402 * 402) << "frame " << frame;
    }
}

TEST(DrawnAreas, TheWindowIsSentWholePixelsAroundEachAreaBetweenItsBars) {
    struct Case {
        Rect area;
        Size world;
        Size pixels;
        PixelBox box;
    };
    const Case cases[] = {
        {{10, 20, 30, 40}, {1024, 768}, {1024, 768}, {10, 20, 40, 60}},
        // Half the size: parts of pixels count whole.
        {{11, 21, 30, 40}, {1024, 768}, {512, 384}, {5, 10, 21, 31}},
        // Bars left and right: 1024 x 768 fills 1152 x 768 from 64 pixels in.
        {{0, 0, 100, 100}, {1024, 768}, {1152, 768}, {64, 0, 164, 100}},
        // Bars above and below: 1024 x 768 at half in 512 x 500 from 58 pixels up.
        {{1000, 700, 100, 100}, {1024, 768}, {512, 500}, {500, 408, 512, 442}},
        {{-50, -50, 20, 20}, {1024, 768}, {1024, 768}, {0, 0, 0, 0}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(pixelBoxOf(each.area, each.world, each.pixels), each.box)
            << each.area.minX() << "," << each.area.minY() << " in " << each.pixels.width << "x"
            << each.pixels.height;
    }
}

TEST(DrawnAreas, OnlyWhatOnlyOneFrameHasOrWhatChangedItsOrderCounts) {
    const Rect a{0, 0, 10, 10};
    const Rect b{100, 0, 10, 10};
    const Rect c{0, 100, 10, 10};
    const auto frame = [](std::vector<DrawnPieces::Piece> pieces) {
        DrawnPieces drawn;
        for (const auto& piece : pieces) {
            drawn.add(piece.fingerprint, piece.area);
        }
        return drawn;
    };
    const DrawnPieces before = frame({{1, a}, {2, b}, {3, c}});
    EXPECT_TRUE(changedAreas(before, before).empty());
    EXPECT_EQ(changedAreas(before, frame({{1, a}, {4, b}, {3, c}})), (std::vector<Rect>{b, b}));
    EXPECT_EQ(changedAreas(before, frame({{1, a}, {3, c}})), std::vector<Rect>{b});
    EXPECT_EQ(changedAreas(before, frame({{1, a}, {3, c}, {2, b}})), std::vector<Rect>{b});
    EXPECT_EQ(changedAreas(frame({{1, a}, {1, a}}), frame({{1, a}})), std::vector<Rect>{a});
}

TEST(DrawnAreas, ALightCountsOnlyWhereALaterPieceOfItsOwnPartBlendsOverIt) {
    const auto light = [](DrawnPieces& pieces, const Rect& area, int part) {
        pieces.add(0, area, part, nullptr, -1, false, nullptr, true);
    };
    DrawnPieces pieces;
    pieces.add(1, {0, 0, 100, 100}, 1); // Below the light.
    light(pieces, {20, 20, 60, 60}, 1);
    light(pieces, {50, 50, 60, 60}, 1); // Light over light adds up as drawn whole.
    pieces.add(2, {70, 0, 40, 40}, 1);
    pieces.add(3, {200, 200, 10, 10}, 1);
    light(pieces, {0, 0, 30, 30}, 2);
    pieces.add(4, {0, 0, 100, 100}, 3); // Another part's picture is laid over the light.
    EXPECT_EQ(lightsBlendedOver(pieces),
              (std::vector<std::vector<Rect>>{{}, {Rect{70, 20, 10, 20}}}));
}

TEST(DrawnAreas, AChangeIsCutWhereAnOpaquePieceThatStaysAboveItInBothFramesHidesIt) {
    const Rect glow{0, 0, 400, 300};
    const Rect middle{100, 100, 200, 100};
    // Smaller than a piece worth cutting: one within the cover, one across its edge.
    const Rect spark{120, 120, 20, 20};
    const Rect edgeSpark{90, 120, 20, 20};
    struct Piece {
        std::uint64_t fingerprint;
        int part = 0;
        bool covers = false;
        bool lowersAlpha = false;
        const Rect* area = nullptr; ///< The glow's unless given.
    };
    const auto frame = [&](std::vector<Piece> pieces) {
        DrawnPieces drawn;
        for (const Piece& piece : pieces) {
            const Rect& area = piece.covers ? middle : piece.area ? *piece.area : glow;
            drawn.add(piece.fingerprint, area, piece.part, nullptr, -1, piece.lowersAlpha);
            if (piece.covers) {
                drawn.addCover(middle);
            }
        }
        return drawn;
    };
    const auto area = [](const std::vector<Rect>& rects) {
        float sum = 0;
        for (const Rect& rect : rects) {
            sum += rect.size.width * rect.size.height;
        }
        return sum;
    };
    constexpr float kWhole = 400 * 300;
    constexpr float kMiddle = 200 * 100;
    constexpr float kAround = kWhole - kMiddle;
    constexpr float kSpark = 20 * 20;
    struct Case {
        const char* name;
        std::vector<Piece> before;
        std::vector<Piece> after;
        float changed;
        float hidden = 0; ///< In the glow's part, with covers of later parts taken.
        /// Without a place to note what is left out of date, where that differs from `changed` and
        /// `hidden` together.
        float alone = -1;
    };
    const Case cases[] = {
        // The glow's old and new pieces, each but for what the cover hides.
        {"under a cover", {{1}, {9, 0, true}}, {{2}, {9, 0, true}}, 2 * kAround},
        {"over it", {{9, 0, true}, {1}}, {{9, 0, true}, {2}}, 2 * kWhole},
        {"the cover changed", {{1}, {9, 0, true}}, {{2}, {8, 0, true}}, 2 * (kWhole + kMiddle)},
        // The cover, now above it, is what changed.
        {"the glow was over the cover before", {{9, 0, true}, {1}}, {{1}, {9, 0, true}}, kMiddle},
        {"a glow that goes, under a cover", {{1}, {9, 0, true}}, {{9, 0, true}}, kAround},
        {"a cover in a later part",
         {{1, 1}, {9, 2, true}},
         {{2, 1}, {9, 2, true}},
         2 * kAround,
         2 * kMiddle},
        {"whose part may lower its alpha",
         {{1, 1}, {9, 2, true}, {5, 2, false, true}},
         {{2, 1}, {9, 2, true}, {5, 2, false, true}},
         2 * kWhole},
        // Too small to be worth cutting, but left out where parts are kept and a cover hides it.
        {"a small piece within a cover",
         {{1, 0, false, false, &spark}, {9, 0, true}},
         {{2, 0, false, false, &spark}, {9, 0, true}},
         0,
         0,
         2 * kSpark},
        {"a small piece across the edge of a cover in a later part",
         {{1, 1, false, false, &edgeSpark}, {9, 2, true}},
         {{2, 1, false, false, &edgeSpark}, {9, 2, true}},
         2 * kSpark},
        {"a small piece within a cover in a later part",
         {{1, 1, false, false, &spark}, {9, 2, true}},
         {{2, 1, false, false, &spark}, {9, 2, true}},
         0,
         2 * kSpark},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const DrawnPieces before = frame(each.before);
        const DrawnPieces after = frame(each.after);
        std::vector<std::vector<Rect>> byPart;
        std::vector<std::vector<Rect>> hidden;
        EXPECT_EQ(area(changedAreas(before, after, &byPart, &hidden)), each.changed);
        EXPECT_EQ(area(hidden.size() > 1 ? hidden[1] : std::vector<Rect>{}), each.hidden);
        // Without a place to note what is left out of date, only covers in the same part hide, and
        // none a small piece.
        const bool samePart = each.before.back().part == each.before.front().part;
        EXPECT_EQ(area(changedAreas(before, after)), each.alone >= 0 ? each.alone
                                                     : samePart      ? each.changed
                                                                     : each.changed + each.hidden);
    }
}

TEST(DrawnAreas, NeighboursJoinAndTheCountIsCapped) {
    const Rect window{0, 0, 1024, 768};
    // Widened to whole points and one more, cut to the window.
    EXPECT_EQ(joinAreas({{-5, 10.5f, 10, 10}}, window, 4), std::vector<Rect>{Rect(0, 9, 6, 13)});
    EXPECT_EQ(joinAreas({{10, 10, 20, 20}, {25, 12, 20, 20}}, window, 4).size(), 1U);
    EXPECT_EQ(joinAreas({{0, 0, 10, 10}, {900, 700, 10, 10}}, window, 4).size(), 2U);
    // Pictures far apart each get their own, up to the most.
    std::vector<Rect> dust;
    for (int index = 0; index < 40; ++index) {
        dust.push_back(
            {static_cast<float>(index % 8) * 120, static_cast<float>(index / 8) * 150, 30, 30});
    }
    const auto joined = joinAreas(dust, window, 8);
    EXPECT_EQ(joined.size(), 8U);
    for (const Rect& speck : dust) {
        EXPECT_TRUE(std::ranges::any_of(
            joined, [&speck](const Rect& area) { return area.intersection(speck) == speck; }));
    }
    EXPECT_TRUE(joinAreas({{5, 5, 0, 10}, {2000, 0, 5, 5}}, window, 4).empty());
    EXPECT_EQ(joinAreas({{0, 0, 1024, 370}, {0, 400, 1024, 368}}, window, 4), std::vector{window});
    EXPECT_EQ(joinAreas({{0, 0, 1000, 300}, {0, 400, 1000, 300}}, window, 4).size(), 2U);
}

TEST(DrawnAreas, ARingOfThinStripsIsDrawnAlongTheRingNotAsItsBox) {
    const Rect window{0, 0, 1024, 768};
    // A round picture with a hole drawn as the rows of its squares that show something, from 120
    // to 220 points from its middle: one strip across the rows above and below the hole, two
    // beside it.
    std::vector<Rect> ring;
    for (float y = -220; y < 220; y += 8) {
        const float middle = std::abs(y + 4);
        const float outer = std::sqrt(220 * 220 - middle * middle);
        const float inner = middle < 120 ? std::sqrt(120 * 120 - middle * middle) : 0;
        for (const float side : {-1.0f, 1.0f}) {
            if (inner > 0 || side < 0) {
                const float from = inner > 0 && side > 0 ? inner : -outer;
                const float to = inner > 0 && side < 0 ? -inner : outer;
                ring.push_back({512 + from, 384 + y, to - from, 8});
            }
        }
    }
    const auto areaOf = [](const Rect& rect) { return rect.size.width * rect.size.height; };
    for (const std::size_t most : {4U, 8U}) {
        const auto joined = joinAreas(ring, window, most);
        EXPECT_LE(joined.size(), most);
        float covered = 0;
        for (const Rect& area : joined) {
            covered += areaOf(area);
        }
        for (const Rect& strip : ring) {
            float inside = 0;
            for (const Rect& area : joined) {
                inside += areaOf(area.intersection(strip));
            }
            EXPECT_GE(inside + 0.01f, areaOf(strip)) << most << " areas leave a strip out";
        }
        // Joined pair by pair, the strips grew into the whole box (0.91 of it) however many
        // areas were let.
        EXPECT_LT(covered, (most == 8 ? 0.75f : 0.92f) * 440 * 440) << most << " areas";
    }
}

TEST(DrawnAreas, SquaresMarkedJoinAndPartAsTheirCellsDo) {
    // A grid of 150 squares a row, so that rows run over words of squares, and its cells counted
    // one by one beside it.
    const Rect bounds{-20, 10, 600, 88};
    constexpr int kColumns = 150;
    constexpr int kRows = 22;
    using Cells = std::vector<bool>;
    const auto cellsOf = [&](const std::vector<Rect>& areas) {
        Cells cells(kColumns * kRows);
        for (const Rect& area : areas) {
            for (int row = 0; row < kRows; ++row) {
                for (int column = 0; column < kColumns; ++column) {
                    const Rect square{bounds.minX() + 4.0f * column, bounds.minY() + 4.0f * row, 4,
                                      4};
                    // A point around the area, as SquareGrid::mark takes.
                    const bool touched =
                        area.minX() - 1 < square.maxX() && area.maxX() + 1 >= square.minX() &&
                        area.minY() - 1 < square.maxY() && area.maxY() + 1 >= square.minY();
                    cells[static_cast<std::size_t>(row * kColumns + column)] =
                        cells[static_cast<std::size_t>(row * kColumns + column)] || touched;
                }
            }
        }
        return cells;
    };
    const auto gridOf = [&](const std::vector<Rect>& areas) {
        SquareGrid grid(bounds, 4);
        for (const Rect& area : areas) {
            grid.mark(area);
        }
        return grid;
    };
    // What the strips cover, cell by cell, each once.
    const auto covered = [&](const SquareGrid& grid) {
        Cells cells(kColumns * kRows);
        for (const Rect& strip : grid.strips()) {
            for (int row = 0; row < kRows; ++row) {
                for (int column = 0; column < kColumns; ++column) {
                    const Point middle{bounds.minX() + 4.0f * column + 2,
                                       bounds.minY() + 4.0f * row + 2};
                    if (middle.x > strip.minX() && middle.x < strip.maxX() &&
                        middle.y > strip.minY() && middle.y < strip.maxY()) {
                        const auto cell = static_cast<std::size_t>(row * kColumns + column);
                        EXPECT_FALSE(cells[cell]) << "strips overlap at " << column << ", " << row;
                        cells[cell] = true;
                    }
                }
            }
        }
        return cells;
    };
    const std::vector<Rect> some{{230, 20, 40, 30}, {-30, 0, 10, 10}, {500, 60, 200, 5}};
    const std::vector<Rect> other{{240, 40, 300, 10}, {10, 80, 3, 3}};
    const Cells first = cellsOf(some);
    const Cells second = cellsOf(other);
    Cells both(first.size());
    Cells firstOnly(first.size());
    Cells either(first.size());
    for (std::size_t cell = 0; cell < first.size(); ++cell) {
        both[cell] = first[cell] && second[cell];
        firstOnly[cell] = first[cell] && !second[cell];
        either[cell] = first[cell] || second[cell];
    }
    SquareGrid joined = gridOf(some);
    joined.add(gridOf(other));
    SquareGrid all(bounds, 4);
    all.markAll();
    const struct {
        const char* name;
        SquareGrid grid;
        Cells cells;
    } cases[] = {
        {"marked", gridOf(some), first},
        {"within", gridOf(some).within(gridOf(other)), both},
        {"without", gridOf(some).without(gridOf(other)), firstOnly},
        {"added", joined, either},
        {"all", all, Cells(first.size(), true)},
        {"none", gridOf(some).without(all), Cells(first.size())},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(covered(each.grid), each.cells);
        EXPECT_EQ(each.grid.any(), std::ranges::find(each.cells, true) != each.cells.end());
    }
    // Rectangles already apart stay as they are; overlapping ones are cut where they overlap.
    const std::vector<Rect> strips = all.strips();
    EXPECT_EQ(withoutOverlaps(strips), strips);
    const auto apart = withoutOverlaps({{0, 0, 10, 10}, {5, 5, 10, 10}, {20, 0, 5, 5}});
    float area = 0;
    for (const Rect& rect : apart) {
        area += rect.size.width * rect.size.height;
    }
    EXPECT_EQ(area, 100 + 100 - 25 + 25);
}

} // namespace
} // namespace grumbleton
