/*
 * Plays scene effects frame by frame and checks where they leave their nodes: one-shot particles,
 * armatures and frame animations, animations read from XML, an elliptical move, a shake, a
 * shattering sprite and a sliding album. The fixture's step and wait move time on, so an
 * expectation depends on the steps before it. One second is 40 frames, which the numbers in the
 * ellipse and shake tests rest on. The album tests share sprites_, which holds the sprites of the
 * album added last.
 */
#include "foundation/Effects.h"

#include "base/ResourceMisses.h"
#include "foundation/effects/AlbumShowLayer.h"
#include "foundation/effects/QuillonShatterSprite.h"
#include "support/OwnFilesTest.h"

namespace grumbleton {
namespace {

using EffectsTest = OwnFilesTest;

TEST_F(EffectsTest, OneShotEffectsRemoveThemselvesAndCallBackOnceEvenWhenMissing) {
    int calls = 0;
    const NodeCallback done = [&] { ++calls; };
    burstParticles(scene(), "get_gold_01.plist", {}, 0, 1, done);
    playArmatureOnce(scene(), "effect_samples", {}, 0, "idle", done);
    playFramesOnce(scene(), numberedFrames("effect_sample%02d.png", 1, 8, 0.1f), {}, 0, done);
    step(2);
    EXPECT_EQ(calls, 0);
    burstParticles(scene(), "absent.plist", {}, 0, 1, done);
    playArmatureOnce(scene(), "absent", {}, 0, {}, done);
    playFramesOnce(scene(), animatePacker().getAnimate("absent"), {}, 0, done);
    // Taken off the scene before its end, this one must not call back: seven effects are started
    // with done, yet six calls are expected.
    playArmatureOnce(scene(), "effect_samples", {}, 0, {}, done)->removeFromParent();
    wait(6);
    EXPECT_EQ(calls, 6);
    EXPECT_EQ(scene()->getChildrenCount(), 0);
    EXPECT_EQ(takeResourceMisses().size(), 3u);
}

TEST_F(EffectsTest, ThePackerReadsItsFormatAndFreesWhatAFileDefined) {
    supply("walk.xml", R"(<any><name>early</name><plist>unread.plist</plist>
        <animation><name>walk</name><delay>0.2</delay><flipX>True</flipX><flipY>true</flipY>
          <spriteFrame>white.png</spriteFrame><spriteFrame>absent.png</spriteFrame>
          <spriteFrame>white.png</spriteFrame><spriteFrame>white.png</spriteFrame></animation>
        <spriteFrame>red.png</spriteFrame>stray</any>)");
    supply("torn.xml", "<any><animation><name>torn</name>");
    AnimatePacker packer;
    packer.loadAnimations("walk.xml");
    packer.loadAnimations("torn.xml");
    packer.freeAnimations("torn.xml");
    EXPECT_FLOAT_EQ(packer.getAnimate("walk").getDuration(), 0.4f);

    Sprite* const sprite = add(Sprite::create());
    // Set beforehand so that the false below proves the sequence wrote the flip: "True" with a
    // capital does not count as true, while "true" for flipY does.
    sprite->setFlipX(true);
    sprite->runAction(packer.getSequence("walk"));
    wait(0.5f);
    EXPECT_FALSE(sprite->isFlipX());
    EXPECT_TRUE(sprite->isFlipY());
    EXPECT_EQ(sprite->getPictureName(), "red.png");

    packer.freeAnimations("walk.xml");
    for (const char* name : {"walk", "early", "torn"}) {
        EXPECT_FALSE(packer.getSequence(name)) << name;
    }
    EXPECT_EQ(takeResourceMisses().size(), 4u);
}

TEST_F(EffectsTest, TheEllipseRunsClockwiseFromTheLeft) {
    Node* const node = add(Node::create());
    // With 5 as half the long axis and 3 from centre to focus, half the short axis is sqrt(25 - 9)
    // = 4. Ten frames are a quarter turn, from (95, 100) to the top at (100, 104); 45 frames
    // outlast the action and leave the node at the left again.
    node->runAction(VyTuoyuanBy::actionWithDuration(1, {{100, 100}, 5, 3}));
    step(10);
    EXPECT_THAT(node->getPosition(), isNear({100, 104}));
    step(35);
    EXPECT_THAT(node->getPosition(), isNear({95, 100}));
}

TEST_F(EffectsTest, AShakeGrowsAndPutsItsTargetBackEvenWhenCutShort) {
    const Point home{50, 60};
    Node* const node = add(Node::create(), home);
    node->runAction(ShakeAction::createWithStrength(1, 40, 0));
    // The allowed offset grows by a point a frame, 40 * frame / 40, so frame 10 may be 10 points
    // off. The loop ends at frame 39, before the action finishes and restores home.
    for (int frame = 1; frame < 40; ++frame) {
        step();
        EXPECT_THAT(node->getPosition(), isNear(home, static_cast<float>(frame)));
        EXPECT_EQ(node->getPositionY(), home.y);
    }
    EXPECT_NE(node->getPosition(), home);
    step(2);
    EXPECT_EQ(node->getPosition(), home);

    node->runAction(ShakeAction::create(0.8f, 3));
    step(9);
    // Stopped after 9 of its 32 frames, the action still has to restore the position.
    node->stopAllActions();
    EXPECT_EQ(node->getPosition(), home);
}

TEST_F(EffectsTest, ShardsFlyApartKeepTheirShapeAndComeBack) {
    auto* const sprite =
        add(QuillonShatterSprite::create(Sprite::create("red.png"), 5, 0.1f), {300, 300});
    // A live reference that follows the flight, while whole is a copy of the vertices at rest.
    const std::vector<Vertex>& vertices = sprite->getVertices();
    ASSERT_EQ(vertices.size(), 384u);
    const std::vector<Vertex> whole = vertices;
    sprite->boom();
    wait(2);
    EXPECT_GT(vertices[0].position.distanceTo(whole[0].position), 5);
    EXPECT_NEAR(vertices[0].position.distanceTo(vertices[1].position), 2.5f, 0.01f);
    sprite->boomBack();
    step();
    EXPECT_EQ(vertices[0].position, whole[0].position);
    EXPECT_THAT(colorAt({293, 307}), isNearColor(kRed));
}

class AlbumTest : public OwnFilesTest {
protected:
    static constexpr float kSpacing = 150;

    AlbumShowLayer* addAlbum(std::size_t count) {
        for (sprites_.clear(); sprites_.size() < count;) {
            sprites_.emplace_back(Sprite::create("red.png"))->setScale(5);
        }
        return add(AlbumShowLayer::create(sprites_));
    }

    // Waits a second before reading the offset, so a glide has come to rest. A negative distance
    // pulls the later sprites into view.
    float offsetAfterDrag(AlbumShowLayer* album, float distance, float y = 500) {
        drag({600, y}, {600 + distance, y});
        wait(1);
        return album->getOffset();
    }

    std::vector<Sprite*> sprites_;
};

TEST_F(AlbumTest, AShortDragStopsALongOneGlidesAndBothKeepToTheLimits) {
    // Nine sprites scroll as far as -(9 - 4) * 150 = -750. A drag of 150 stops where it is let go;
    // one of 250 glides 241.2 further, to -641.2; the next would pass -750 and is held there. The
    // first drag, at y 400, misses the album.
    AlbumShowLayer* const album = addAlbum(9);
    EXPECT_EQ(offsetAfterDrag(album, -150, 400), 0);
    EXPECT_NEAR(offsetAfterDrag(album, -150), -150, 0.1f);
    EXPECT_NEAR(offsetAfterDrag(album, -250), -150 - 250 - 241.2f, 0.1f);
    EXPECT_EQ(offsetAfterDrag(album, -400), -5 * kSpacing);
    EXPECT_FLOAT_EQ(sprites_.back()->getPositionX(), 512 + 1.5f * kSpacing);
    EXPECT_EQ(offsetAfterDrag(album, 400), 0);
    EXPECT_EQ(offsetAfterDrag(addAlbum(4), -300), 0);
    EXPECT_EQ(offsetAfterDrag(addAlbum(2), -300), 0);
}

TEST_F(AlbumTest, SpritesBeyondTheMiddleBunchUpShrinkAndGoBehind) {
    // Dragging right at offset 0 is held by the limit, so sprite 3 stays at 512 + 225 = 737, the
    // last at full size. Sprite 4 follows after 44.83 instead of 150.
    offsetAfterDrag(addAlbum(12), 20);
    const float rightEdge = 512 + 1.5f * kSpacing;
    EXPECT_THAT(sprites_[3]->getPosition(), isNear({rightEdge, 768}));
    EXPECT_FLOAT_EQ(sprites_[3]->getScale(), 5);
    EXPECT_NEAR(sprites_[4]->getPositionX(), rightEdge + 44.83f, 0.01f);
    EXPECT_NEAR(sprites_[4]->getScale(), 4.675f, 0.01f);
    EXPECT_EQ(sprites_[4]->getZOrder(), -4);
    EXPECT_EQ(sprites_[4]->getTouchPriority(), -36);
    EXPECT_EQ(sprites_[11]->getPositionX(), sprites_[10]->getPositionX());
}

} // namespace
} // namespace grumbleton
