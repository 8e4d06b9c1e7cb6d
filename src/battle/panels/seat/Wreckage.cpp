/*
 * Plays the end of a panel's parts as chains of actions: a tremble, an optional burst of
 * particles, a shatter and the removal. explode() and crumble() both go through wreck() and differ
 * only in the wait and the climax they hand it, while trembleAway() skips the shatter. The actions
 * run on the parts themselves, and each chain ends by removing its node.
 */
#include "battle/panels/seat/Wreckage.h"

#include "base/Random48.h"
#include "foundation/Effects.h"
#include "foundation/effects/QuillonShatterSprite.h"

namespace grumbleton {
namespace {

constexpr int kDebrisZ = 255;

void funcWaveActionEndAndPlayParticleSystem(Node* panel, const Node* part) {
    burstParticles(panel, "particle_hero_dead_01.plist", part->getPosition(), kDebrisZ);
    burstParticles(panel, "particle_hero_dead_04.plist", part->getPosition(), kDebrisZ);
}

void funcWaveActionEndAndBrokenAnimation(Sprite* part) {
    // The old children must go before the shards are added, or the shards would go with them. The
    // part itself stays, with another picture, because it carries the shards.
    part->removeAllChildren();
    part->setPicture("ui_alpha_16.png");
    Wreckage::addShards(part, part->getContentCenter());
}

} // namespace

Action Wreckage::getWaveActionOnDead(Point point) {
    constexpr int kMoves = 16;
    constexpr float kMoveSeconds = 0.03125F;
    Random48& random = Random48::shared();
    std::vector<Action> moves;
    for (int move = 1; move <= kMoves; ++move) {
        // Moves 4, 8, 12 and 16 return to the point and the others are small random steps, so the
        // drift is undone after every third step. 16 is a multiple of 4, so the tremble ends
        // exactly on the point; its 16 moves of 0.03125 seconds last 0.5.
        moves.push_back(move % 4 == 0 ? moveTo(kMoveSeconds, point)
                                      : moveBy(kMoveSeconds, {random.below(5), random.below(4)}));
    }
    return sequence(std::move(moves));
}

Node* Wreckage::addShards(Node* parent, Point position) {
    auto* shards = QuillonShatterSprite::create(Sprite::create("gameui_temp.png"), 5, 0.1F);
    parent->addChildAt(shards, position, kDebrisZ)->boom();
    return shards;
}

Action Wreckage::burst() const {
    // Copies the panel pointer instead of capturing `this`, so the action can outlive the Wreckage
    // that made it.
    return call(panel_, [panel = panel_](Node* part) {
        funcWaveActionEndAndPlayParticleSystem(panel, part);
    });
}

void Wreckage::trembleAway(Node* node) const {
    if (node != nullptr) {
        node->runAction(sequence(getWaveActionOnDead(node->getPosition()), removeSelf()));
    }
}

void Wreckage::explode(Sprite* sprite, float wait) const {
    wreck(sprite, wait, burst());
}

void Wreckage::crumble(Sprite* sprite) const {
    // The zero delay fills the place of the climax, so both variants share one sequence.
    wreck(sprite, 0, delay(0));
}

void Wreckage::wreck(Sprite* sprite, float wait, Action climax) {
    if (sprite == nullptr) {
        return;
    }
    if (!sprite->isVisible()) {
        sprite->removeFromParent();
        return;
    }
    const auto shatter = [sprite] { funcWaveActionEndAndBrokenAnimation(sprite); };
    sprite->stopAllActions();
    // The position is read now, before the wait, so the part trembles round the place where it
    // stood at the call. The last delay lets the shards fly before their parent goes: with a wait
    // of 0.08 an explosion takes 0.08 + 0.5 + 0.3 = 0.88 seconds.
    sprite->runAction(sequence(delay(wait), getWaveActionOnDead(sprite->getPosition()),
                               std::move(climax), call(sprite, shatter), delay(kShardSeconds),
                               removeSelf()));
}

} // namespace grumbleton
