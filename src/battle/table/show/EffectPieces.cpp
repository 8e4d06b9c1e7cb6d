/*
 * Builds the short-lived pictures, words and particles that table effects are put together from. A
 * floating word is a sprite inside an empty holder: the holder fades and removes itself, while the
 * word pops up and then hands over to two endless motions, a drift and a wobble. Those motions
 * have no stop of their own and end when the holder goes.
 */
#include "battle/table/show/EffectPieces.h"

#include "base/Random48.h"
#include "battle/HeldPoses.h"
#include "battle/panels/HeroLayer.h"
#include "foundation/Build.h"
#include "foundation/Effects.h"

namespace grumbleton {
namespace {

constexpr int kWordZ = 261;
constexpr float kWobbleSeconds = 0.2F;
constexpr float kRiseSeconds = 2;
constexpr float kFallSeconds = 1;

// Runs one stretch to random scales and then calls itself, so each round draws new targets; a
// repeated action would replay the same two. A draw of 8 gives a scale of 1.2.
void scaleChangeAnimate(Node* word) {
    const auto someScale = [] {
        return 1 + 0.025F * static_cast<float>(Random48::shared().below(20));
    };
    const float scaleX = someScale();
    const float scaleY = someScale();
    word->runAction(sequence(inHeldPoses(kWobbleSeconds, scaleTo(kWobbleSeconds, scaleX, scaleY)),
                             call(&scaleChangeAnimate)));
}

/// The word drifts and wobbles on every frame for two seconds and more: in poses held for two
/// frames each, as it does not drift by as much as a pixel a frame.
void pickpocketEffectFunc(Node* word) {
    word->runAction(
        repeatForever(sequence(inHeldPoses(kRiseSeconds, moveBy(kRiseSeconds, {0, 8})),
                               inHeldPoses(kFallSeconds, moveBy(kFallSeconds, {0, -8})))));
    scaleChangeAnimate(word);
}

} // namespace

Action battleFrames(const std::string& file, const std::string& name) {
    // The test is by animation name alone: once that name is cached, the file is not read.
    if (AnimationCache::shared().animationByName(name) == nullptr) {
        animatePacker().loadAnimations(file);
    }
    return animatePacker().getAnimate(name);
}

Point portraitPosition(const HeroLayer& panel) {
    const Node* const portrait = panel.getHeroImageInstance();
    return portrait != nullptr ? portrait->getWorldPosition() : panel.getPosition();
}

void burstOn(Node* picture, std::string_view file, int z, Point offset) {
    if (picture != nullptr) {
        burstParticles(picture, file, picture->getContentCenter() + offset, z);
    }
}

Node* addWordHolder(Node* parent, Point position, int z) {
    Node* const holder = parent->addChildAt(Node::create(), position, z);
    // The holder draws nothing itself, so the fade shows only because its opacity passes to its
    // children.
    holder->setCascadeOpacityEnabled(true);
    holder->runAction(sequence(delay(2), fadeOut(0.5F), removeSelf()));
    return holder;
}

void addFloatingWord(Node* parent, std::string_view picture, Point position) {
    Sprite* const word =
        addSprite(addWordHolder(parent, position, kWordZ), picture, {}, {.scale = 0});
    // The drift and wobble start after the pop-up, at 0.3 seconds, so that two scale actions do
    // not compete.
    word->runAction(sequence(delay(0.1F), scaleTo(0.2F, 1), call(&pickpocketEffectFunc)));
}

} // namespace grumbleton
