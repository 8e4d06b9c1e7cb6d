#include "battle/table/show/EffectPieces.h"

#include "base/Random48.h"
#include "battle/panels/HeroLayer.h"
#include "foundation/Build.h"
#include "foundation/Effects.h"

namespace grumbleton {
namespace {

constexpr int kWordZ = 261;

void scaleChangeAnimate(Node* word) {
    const auto someScale = [] {
        return 1 + 0.025F * static_cast<float>(Random48::shared().below(20));
    };
    const float scaleX = someScale();
    const float scaleY = someScale();
    word->runAction(sequence(scaleTo(0.2F, scaleX, scaleY), call(&scaleChangeAnimate)));
}

void pickpocketEffectFunc(Node* word) {
    word->runAction(repeatForever(sequence(moveBy(2, {0, 8}), moveBy(1, {0, -8}))));
    scaleChangeAnimate(word);
}

} // namespace

Action battleFrames(const std::string& file, const std::string& name) {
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
    holder->setCascadeOpacityEnabled(true);
    holder->runAction(sequence(delay(2), fadeOut(0.5F), removeSelf()));
    return holder;
}

void addFloatingWord(Node* parent, std::string_view picture, Point position) {
    Sprite* const word =
        addSprite(addWordHolder(parent, position, kWordZ), picture, {}, {.scale = 0});
    word->runAction(sequence(delay(0.1F), scaleTo(0.2F, 1), call(&pickpocketEffectFunc)));
}

} // namespace grumbleton
