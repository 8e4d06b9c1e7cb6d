#include <cmath>

#include "engine/core/Changes.h"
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

    /// Draws again what changed, and gives the framebuffers bound for it; the picture kept is
    /// compared with the whole scene drawn anew after.
    std::uint64_t boundToDrawAgain() {
        const std::uint64_t before = GraphicsDevice::getFramebufferChanges();
        EXPECT_TRUE(display_.update(scene(), winSize(), kPixels));
        const std::uint64_t binds = GraphicsDevice::getFramebufferChanges() - before;
        EXPECT_LE(difference(display_.getShownPicture(),
                             display_.render({scene()}, winSize(), kPixels, kBlack))
                      .second,
                  1);
        return binds;
    }

    /// Three faint veils over the whole window, a deep table of layers.
    std::vector<Sprite*> addVeils() {
        std::vector<Sprite*> veils;
        for (int veil = 0; veil < 3; ++veil) {
            veils.push_back(
                add(Sprite::createWithTexture(plain(1024, 768, {20, 40, 200, 30})), winCenter()));
        }
        return veils;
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

    /// With the lit part as the last and between others in turn, the scene made afresh: each
    /// change in turn, the kept picture compared with the whole scene after it.
    void expectEachAsWholeInEitherPart(
        Size lightSize, Point lightAt,
        const std::vector<std::pair<const char*, std::function<void()>>>& changes) {
        for (const bool between : {false, true}) {
            SCOPED_TRACE(between ? "in a part between others" : "in the last part");
            addLitScene(between, lightSize, lightAt);
            for (const auto& [name, change] : changes) {
                SCOPED_TRACE(name);
                change();
                EXPECT_LE(redrawnAgainstWhole().second, 1);
            }
        }
    }

    Sprite* below_ = nullptr;
    Sprite* light_ = nullptr;
    Sprite* veil_ = nullptr;
    Sprite* sign_ = nullptr;
};

TEST_F(LitPartTest, ALightUnderAPieceOfItsOwnPartSaturatesFirstInEveryPart) {
    expectEachAsWholeInEitherPart(
        {500, 400}, {500, 380},
        {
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

TEST_F(LitPartTest, APictureLeftOutOfDateUnderItsOwnLightIsDrawnOnceTheLightGoes) {
    // The light ends at x 500, within a square that runs to 512; the veil over it reaches on.
    // Where the light was, the part is drawn in place of its picture while the veil fades; once
    // the light has gone, beyond its own edge the picture is laid as it is now.
    expectEachAsWholeInEitherPart(
        {200, 200}, {400, 400},
        {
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

// A tree apart that draws nothing divides the scene in two: what lies above it is drawn in the
// window over the picture of what lies below it, never laid as a picture of its own, in which a
// light added before a shade over it would not saturate against what lies below.
TEST_F(PartialDrawingTest, AboveAnEmptyTreeApartIsDrawnInTheWindowOverAPictureOfWhatLiesBelow) {
    add(ColorLayer::create({200, 190, 180, 255}));
    ASSERT_TRUE(display_.update(scene(), winSize(), kPixels));
    const int before = LayerTarget::countAlive();
    const std::vector<Sprite*> veils = addVeils();
    add(Node::create())->setDrawnApart(true);
    Sprite* light =
        add(Sprite::createWithTexture(plain(1024, 768, {250, 200, 90, 120})), winCenter());
    light->setBlendFunc(kBlendAdditive);
    Sprite* shade = add(Sprite::createWithTexture(plain(1024, 768, {0, 0, 0, 140})), winCenter());
    ASSERT_TRUE(display_.update(scene(), winSize(), kPixels));
    // The picture of what lies below alone.
    EXPECT_EQ(LayerTarget::countAlive(), before + 1);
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

// A spark at a corner of the deep part below an empty tree apart changes on the same frame as a
// rune across the window above it: the window is drawn again in both places, over the picture
// below, but that picture only where its own part changed, not over the rune's area too.
TEST_F(PartialDrawingTest, APartsPictureIsBroughtUpToDateOnlyWhereThatPartChanged) {
    add(ColorLayer::create({200, 190, 180, 255}));
    for (int veil = 0; veil < 3; ++veil) {
        add(Sprite::createWithTexture(plain(1024, 768, {20, 40, 200, 30})), winCenter());
    }
    Sprite* spark = add(Sprite::createWithTexture(plain(40, 40, {250, 220, 120, 200})), {100, 100});
    add(Node::create())->setDrawnApart(true);
    Sprite* rune = add(Sprite::createWithTexture(plain(400, 300, {90, 60, 200, 150})), {700, 500});
    ASSERT_TRUE(display_.update(scene(), winSize(), kPixels));
    EXPECT_EQ(redrawnAgainstWhole().second, 0);
    AreaTally drawn;
    Renderer::tallyAreas(&drawn);
    spark->setOpacity(120);
    rune->setOpacity(90);
    const bool updated = display_.update(scene(), winSize(), kPixels);
    Renderer::tallyAreas(nullptr);
    ASSERT_TRUE(updated);
    // The spark's squares of 16 points, a point round it, through the five layers there.
    const double sparkSquares = 64.0 * 64;
    EXPECT_GT(drawn.byPart[0], 5 * 40 * 40);
    EXPECT_LE(drawn.byPart[0], 5 * sparkSquares);
    // The rune drawn over the picture below laid both there and at the spark.
    const double runeArea = 400.0 * 300;
    EXPECT_GE(drawn.byPart[2], runeArea);
    EXPECT_LE(drawn.byPart[2], runeArea * 1.1);
    const double runeSquares = 416.0 * 320;
    EXPECT_GE(drawn.laid, runeArea + 40 * 40);
    EXPECT_LE(drawn.laid, 1.1 * (runeSquares + sparkSquares));
    EXPECT_EQ(redrawnAgainstWhole().second, 0);
    // The rune alone: nothing below is drawn again.
    rune->setOpacity(200);
    Renderer::tallyAreas(&drawn);
    drawn = {};
    ASSERT_TRUE(display_.update(scene(), winSize(), kPixels));
    Renderer::tallyAreas(nullptr);
    EXPECT_EQ(drawn.byPart[0], 0);
    EXPECT_EQ(redrawnAgainstWhole().second, 0);
    // A mote above that moves by a point: the picture below is laid, and the mote drawn over it,
    // only where the window is shown anew, not over the squares of 16 points round it.
    Sprite* mote = add(Sprite::createWithTexture(plain(10, 10, {250, 250, 250, 200})), {203, 603});
    ASSERT_TRUE(display_.update(scene(), winSize(), kPixels));
    mote->setPosition(204, 603);
    Renderer::tallyAreas(&drawn);
    drawn = {};
    ASSERT_TRUE(display_.update(scene(), winSize(), kPixels));
    Renderer::tallyAreas(nullptr);
    double shown = 0;
    for (const Rect& area : display_.getDrawnAreas().value_or(std::vector<Rect>{})) {
        shown += static_cast<double>(area.size.width) * area.size.height;
    }
    EXPECT_GT(drawn.laid, 11 * 10);
    EXPECT_LE(drawn.laid, 1.5 * shown);
    EXPECT_EQ(redrawnAgainstWhole().second, 0);
}

// Below an empty tree apart, a seat drawn apart over a deep table is kept in a picture of its own
// that holds the table's: the seat's sparks cost the seat's layers over the table's picture, not
// the table's layers again; the table's change is drawn into both pictures, and every frame is
// as the whole scene would be.
TEST_F(PartialDrawingTest, APartBelowAnEmptyTreeApartIsDrawnOverThePictureOfThoseBelowIt) {
    add(ColorLayer::create({200, 190, 180, 255}));
    ASSERT_TRUE(display_.update(scene(), winSize(), kPixels));
    const int before = LayerTarget::countAlive();
    const std::vector<Sprite*> veils = addVeils();
    Node* seat = add(Node::create());
    seat->setDrawnApart(true);
    Sprite* glow = seat->addChild(Sprite::createWithTexture(plain(300, 200, {250, 200, 90, 90})));
    glow->setBlendFunc(kBlendAdditive);
    glow->setPosition(300, 300);
    Sprite* spark = seat->addChild(Sprite::createWithTexture(plain(40, 40, {250, 250, 250, 200})));
    spark->setPosition(300, 300);
    Node* divider = add(Node::create());
    divider->setDrawnApart(true);
    divider->setZOrder(1);
    Sprite* rune = add(Sprite::createWithTexture(plain(200, 200, {90, 60, 200, 150})), {800, 500});
    rune->setZOrder(1);
    ASSERT_TRUE(display_.update(scene(), winSize(), kPixels));
    EXPECT_EQ(redrawnAgainstWhole().second, 0);
    // The first frame, as the scene enters with the seat drawing already, keeps the chain at
    // once: the table's picture and the seat's over it, not the parts' laid over each other.
    EXPECT_EQ(LayerTarget::countAlive(), before + 2);
    const auto drawnBy = [&](const std::function<void()>& change) {
        AreaTally drawn;
        Renderer::tallyAreas(&drawn);
        change();
        const bool updated = display_.update(scene(), winSize(), kPixels);
        Renderer::tallyAreas(nullptr);
        EXPECT_TRUE(updated);
        EXPECT_EQ(redrawnAgainstWhole().second, 0);
        return drawn;
    };
    // The spark's squares of 16 points, a point round it.
    const double sparkSquares = 64.0 * 64;
    AreaTally drawn = drawnBy([&] { spark->setOpacity(150); });
    EXPECT_EQ(drawn.byPart[0], 0);
    EXPECT_LE(drawn.byPart[1], 2 * sparkSquares);
    EXPECT_EQ(LayerTarget::countAlive(), before + 2);
    drawn = drawnBy([&] { spark->setOpacity(90); });
    EXPECT_EQ(drawn.byPart[0], 0);
    EXPECT_GT(drawn.byPart[1], 2 * 40 * 40);
    EXPECT_LE(drawn.byPart[1], 2 * sparkSquares);
    // The table's picture laid under the seat, and the seat's picture under the rune in the window.
    EXPECT_LE(drawn.laid, 2 * sparkSquares);
    drawn = drawnBy([&] { rune->setRotation(10); });
    EXPECT_EQ(drawn.byPart[0] + drawn.byPart[1], 0);
    drawn = drawnBy([&] { veils.back()->setPosition(winCenter() + Point{0, 2}); });
    EXPECT_GT(drawn.byPart[0], 4 * 1024 * 700);
    EXPECT_GT(drawn.byPart[1], 300 * 200);
    drawn = drawnBy([&] { glow->setPosition(310, 300); });
    EXPECT_EQ(drawn.byPart[0], 0);
    // A card between the seat and the empty tree: a third picture, over the seat's.
    Sprite* card = add(Sprite::createWithTexture(plain(60, 80, {240, 240, 230, 255})), {500, 300});
    drawnBy([] {});
    EXPECT_EQ(LayerTarget::countAlive(), before + 3);
    drawn = drawnBy([&] { spark->setOpacity(200); });
    EXPECT_EQ(drawn.byPart[0], 0);
    EXPECT_LE(drawn.byPart[1], 2 * sparkSquares);
    drawnBy([&] { card->setPosition(520, 300); });
    // The tree that divided the scene draws something now: the parts are laid over each other.
    divider->addChild(Sprite::createWithTexture(plain(50, 50, {10, 200, 10, 255})))
        ->setPosition(700, 200);
    drawnBy([] {});
    drawnBy([&] { spark->setOpacity(60); });
    EXPECT_GT(LayerTarget::countAlive(), before + 3);
    // Empty again, it divides the scene again: the chain holds its three pictures, and none of
    // those laid over each other outlives the change.
    divider->removeAllChildren();
    drawnBy([] {});
    drawnBy([&] { spark->setOpacity(120); });
    EXPECT_EQ(LayerTarget::countAlive(), before + 3);
}

// A screen whose tree apart draws nothing yet as it enters, as the lobby's fire, may soon have it
// draw: its first frame lays the parts' pictures over each other, not a chain, though an empty
// tree apart lies right below the last part.
TEST_F(PartialDrawingTest, AScreenWhoseTreeApartDrawsNothingYetEntersWithItsPartsLaid) {
    add(ColorLayer::create({200, 190, 180, 255}));
    ASSERT_TRUE(display_.update(scene(), winSize(), kPixels));
    const int before = LayerTarget::countAlive();
    add(Node::create())->setDrawnApart(true);
    add(Sprite::createWithTexture(plain(300, 200, {250, 200, 90, 200})), {300, 300});
    Node* divider = add(Node::create());
    divider->setDrawnApart(true);
    add(Sprite::createWithTexture(plain(200, 200, {90, 60, 200, 150})), {800, 500});
    ASSERT_TRUE(display_.update(scene(), winSize(), kPixels));
    EXPECT_EQ(redrawnAgainstWhole().second, 0);
    // The table's and the board's pictures, the last part's, and those below it laid as one.
    EXPECT_GT(LayerTarget::countAlive(), before + 2);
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

// An ember of a fire drawn apart flickers: the fire's picture is left out of date there and the
// fire drawn in its place wherever that picture is laid, with no framebuffer bound for it, both
// where the fire is a part between others and where its picture holds the still room below it.
// Once the fire changes over more, its picture is brought up to date there too.
TEST_F(PartialDrawingTest, AnEmberThatFlickersIsDrawnWhereItsPartIsLaidWithoutAPictureOfItsOwn) {
    ColorLayer* room = add(ColorLayer::create({90, 60, 40, 255}));
    Node* fire = add(Node::create());
    fire->setDrawnApart(true);
    Sprite* flame = fire->addChild(Sprite::createWithTexture(plain(400, 300, {250, 140, 40, 150})));
    flame->setPosition(400, 300);
    Sprite* ember = fire->addChild(Sprite::createWithTexture(plain(12, 12, {255, 230, 90, 220})));
    ember->setPosition(420, 320);
    Sprite* veil = add(Sprite::createWithTexture(plain(500, 400, {20, 40, 200, 60})), {450, 350});
    Sprite* shade = add(Sprite::createWithTexture(plain(1024, 768, {0, 0, 0, 40})), winCenter());
    shade->setDrawnApart(true);
    Sprite* sign = add(Sprite::createWithTexture(plain(100, 60, {90, 160, 40, 230})), {800, 600});
    ASSERT_TRUE(display_.update(scene(), winSize(), kPixels));
    display_.update(scene(), winSize(), kPixels); // The pixels are read.
    for (const bool overRoom : {false, true}) {
        SCOPED_TRACE(overRoom ? "over the still room" : "between others");
        if (overRoom) {
            for (int frame = 0; frame < 30; ++frame) {
                sign->setPositionX(810 - static_cast<float>(frame % 2) * 10);
                boundToDrawAgain();
            }
        }
        // The flame changing binds the fire's picture too; the ember alone only the window, and
        // then the framebuffer bound before.
        flame->setOpacity(overRoom ? 200 : 220);
        EXPECT_GE(boundToDrawAgain(), 3u);
        ember->setOpacity(overRoom ? 160 : 120);
        EXPECT_EQ(boundToDrawAgain(), 2u);
        ember->setPositionX(overRoom ? 428 : 424);
        EXPECT_EQ(boundToDrawAgain(), 2u);
        // The sign moves over the ember: the picture below it is laid afresh, the fire drawn in
        // place there.
        sign->setPosition(420, 320);
        boundToDrawAgain();
        sign->setPosition(800, 600);
        boundToDrawAgain();
        // The flame changes: the fire's picture is drawn into, the ember's squares too, and
        // laid there as it is when the veil over it changes next.
        flame->setOpacity(overRoom ? 180 : 240);
        boundToDrawAgain();
        veil->setOpacity(120);
        boundToDrawAgain();
        veil->setOpacity(60);
        boundToDrawAgain();
    }
    // The room changes under the fire, whose picture is drawn apart again.
    ember->setOpacity(200);
    boundToDrawAgain();
    room->setColor({100, 60, 40});
    boundToDrawAgain();
}

TEST_F(PartialDrawingTest, ASmallChangeOfTheLastPartIsDrawnInPlaceWhereThePartsBelowChange) {
    add(ColorLayer::create({90, 60, 40, 255}));
    Node* fire = add(Node::create());
    fire->setDrawnApart(true);
    Sprite* flame = fire->addChild(Sprite::createWithTexture(plain(400, 300, {250, 140, 40, 150})));
    flame->setPosition(400, 300);
    Sprite* shade = add(Sprite::createWithTexture(plain(1024, 768, {0, 0, 0, 40})), winCenter());
    shade->setDrawnApart(true);
    Sprite* twinkle =
        add(Sprite::createWithTexture(plain(12, 12, {255, 250, 220, 200})), {420, 320});
    ASSERT_TRUE(display_.update(scene(), winSize(), kPixels));
    display_.update(scene(), winSize(), kPixels); // The pixels are read.
    for (const int opacity : {120, 200, 90}) {
        SCOPED_TRACE(opacity);
        // The twinkle alone is drawn in the window, its part's picture left out of date there;
        // the flame's next change under it brings the picture below the last up to date.
        twinkle->setOpacity(opacity);
        boundToDrawAgain();
        flame->setOpacity(opacity + 40);
        boundToDrawAgain();
        // The flame changes again under the twinkle, which did not: the fire's picture is drawn
        // into and every picture laid in the window, then the framebuffer bound before; the
        // twinkle is drawn in place of its part's picture, not into it in a batch of its own.
        flame->setOpacity(opacity + 20);
        EXPECT_EQ(boundToDrawAgain(), 3u);
    }
}

} // namespace
} // namespace grumbleton
