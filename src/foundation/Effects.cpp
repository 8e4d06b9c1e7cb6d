/*
 * Builds particle, armature and frame effects and adds them to a parent. Looping ones are simply
 * left running, while those that play once are given their own removal as part of the ending.
 * Armatures and frame sprites share `removeThen` for this, whereas particles use the particle
 * system's own automatic removal and finish callback.
 */
#include "foundation/Effects.h"

#include "base/Format.h"

namespace grumbleton {
namespace {

// The effect leaves its parent before `done` runs, so `done` finds it already detached.
NodeCallback removeThen(NodeCallback done) {
    return [done = std::move(done)](Node* effect) {
        effect->removeFromParent();
        done(effect);
    };
}

Armature* playing(std::string_view name, std::string_view movement, Looping looping) {
    Armature* const armature = Armature::create(name);
    // Without a name the movement is chosen by its index, 0 being the first.
    if (movement.empty()) {
        armature->playByIndex(0, looping);
    } else {
        armature->play(movement, looping);
    }
    return armature;
}

} // namespace

ParticleSystem* addParticles(Node* parent, std::string_view file, Point position, int z,
                             float scale) {
    ParticleSystem* const particles = ParticleSystem::create(file);
    particles->setPositionType(PositionType::Grouped);
    particles->setScale(scale);
    return parent->addChildAt(particles, position, z);
}

ParticleSystem* burstParticles(Node* parent, std::string_view file, Point position, int z,
                               float scale, NodeCallback done) {
    ParticleSystem* const particles = addParticles(parent, file, position, z, scale);
    particles->setAutoRemoveOnFinish(true);
    particles->setFinishCallback(std::move(done));
    return particles;
}

Armature* addArmature(Node* parent, std::string_view name, Point position, int z,
                      std::string_view movement) {
    return parent->addChildAt(playing(name, movement, Looping::AsAuthored), position, z);
}

Armature* playArmatureOnce(Node* parent, std::string_view name, Point position, int z,
                           std::string_view movement, NodeCallback done) {
    Armature* const armature = playing(name, movement, Looping::Once);
    // The callback is in place before the armature joins its parent.
    armature->setCompleteCallback(removeThen(std::move(done)));
    return parent->addChildAt(armature, position, z);
}

Action numberedFrames(std::string_view pattern, int first, int last, float secondsPerFrame) {
    std::vector<std::string> names;
    // Both ends are included: "bolt%04d.png" from 1 to 3 names bolt0001.png, bolt0002.png and
    // bolt0003.png. A `last` below `first` gives no names at all.
    for (int number = first; number <= last; ++number) {
        names.push_back(formatText(pattern, number));
    }
    return animate(Animation::createWithNames(names, secondsPerFrame));
}

Sprite* loopFrames(Node* parent, Action frames, Point position, int z) {
    // The sprite starts without a picture of its own; the frames supply it.
    Sprite* const sprite = Sprite::create();
    sprite->runAction(repeatForever(std::move(frames)));
    return parent->addChildAt(sprite, position, z);
}

Sprite* playFramesOnce(Node* parent, Action frames, Point position, int z, NodeCallback done) {
    Sprite* const sprite = Sprite::create();
    // The removal is the last step of the same sequence, so stopping the action early also drops
    // the call to `done`.
    sprite->runAction(sequence(std::move(frames), call(removeThen(std::move(done)))));
    return parent->addChildAt(sprite, position, z);
}

} // namespace grumbleton
