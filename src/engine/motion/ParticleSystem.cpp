/*
 * Runs the emitters of one file as a scene node. Each update finds where the node stands in the
 * resting space, hands that to the emitters as the birthplace, and marks the node changed if there
 * was or is anything to see. Draw uses the inverse of the same transform, so particles stay behind
 * when the node moves.
 */
#include "engine/motion/ParticleSystem.h"

#include <algorithm>
#include <utility>

#include "engine/motion/Beats.h"
#include "engine/motion/DescriptionCache.h"
#include "engine/motion/Emitter.h"
#include "engine/scene/Director.h"

namespace grumbleton::engine {

ParticleSystem* ParticleSystem::create(std::string_view file) {
    return make<ParticleSystem>(file);
}

ParticleSystem::ParticleSystem(std::string_view file) : file_(file) {
    const auto data = DescriptionCache<ParticleData>::shared().get(file_);
    emitters_ = std::vector<Emitter>(data->emitters.begin(), data->emitters.end());
}

// Defined here because Emitter is only declared in the header, and the vector needs the whole type
// to destroy its elements.
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::stopSystem() {
    std::ranges::for_each(emitters_, &Emitter::stop);
}

void ParticleSystem::resetSystem() {
    markChanged();
    std::ranges::for_each(emitters_, &Emitter::restart);
    finished_ = false;
}

// An emitter still in its delay counts as emitting, so a system does not finish before a late one
// has begun.
bool ParticleSystem::isActive() const {
    return std::ranges::any_of(emitters_, &Emitter::isEmitting);
}

int ParticleSystem::getParticleCount() const {
    int count = 0;
    for (const Emitter& emitter : emitters_) {
        count += emitter.getParticleCount();
    }
    return count;
}

// The picture outlasts resetSystem, as restarting an emitter leaves its frame alone.
void ParticleSystem::setDisplayFrame(SpriteFrame* frame) {
    markChanged();
    for (Emitter& emitter : emitters_) {
        emitter.setFrame(frame);
    }
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

Transform ParticleSystem::toRestingSpace() const {
    switch (positionType_) {
    case PositionType::Free:
        return getNodeToWorldTransform();
    case PositionType::Relative:
        return getNodeToParentTransform();
    case PositionType::Grouped:
        break;
    }
    return {};
}

void ParticleSystem::update(float seconds) {
    if (finished_) {
        return;
    }
    if (beat_ > 0) {
        waited_ += seconds;
        // With a beat of 0.12 s the particles move on frames 5, 10, 15, 20 and 24 of a cycle, by
        // the four or five frames' time gathered since.
        if (!isOnBeat(Director::shared().getFrameCount(), beat_)) {
            return;
        }
        seconds = std::exchange(waited_, 0.0F);
    }
    // Counted before the move too, so that the frame on which the last particle dies is drawn
    // again without it.
    const bool hadParticles = getParticleCount() > 0;
    const Point birthplace = toRestingSpace().apply({});
    for (Emitter& emitter : emitters_) {
        emitter.advance(seconds, birthplace);
    }
    if (hadParticles || getParticleCount() > 0) {
        markChanged();
    }
    // Set before the callback, so a callback that calls resetSystem starts the system anew and
    // nothing afterwards undoes it.
    finished_ = !isActive() && getParticleCount() == 0;
    if (finished_) {
        if (autoRemove_) {
            removeFromParent();
        }
        onFinish_(this);
    }
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toWorld) {
    const Transform fromRestingSpace = toRestingSpace().inverse();
    for (const Emitter& emitter : emitters_) {
        emitter.draw(renderer, toWorld, fromRestingSpace, getVertexColor());
    }
}

} // namespace grumbleton::engine
