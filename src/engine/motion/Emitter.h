/*
 * Holds the state of one stream: its settings, its picture, its living particles and the clock
 * that decides when new ones are due. The owner calls advance to move time on and draw to show the
 * result, which changes nothing here.
 */
#pragma once

#include <vector>

#include "engine/motion/ParticleData.h"
#include "engine/sprites/SpriteFrame.h"

namespace grumbleton::engine {

/// The living particles of one emitter of a ParticleSystem.
class Emitter {
public:
    explicit Emitter(const EmitterData& data);

    void stop() { emitting_ = false; }
    void restart();
    bool isEmitting() const { return emitting_; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }
    void setFrame(SpriteFrame* frame) { frame_ = frame; }

    /// `birthplace` is where the system stands in the space that its particles stay with.
    void advance(float seconds, Point birthplace);
    void draw(Renderer& renderer, const Transform& toWorld, const Transform& fromRestingSpace,
              Rgba nodeColor) const;

private:
    struct Particle {
        // In the resting space, and fixed for life; `position` is the offset from there, without
        // the emitter's `center`.
        Point birthplace;
        Point position;
        Point velocity;
        float age = 0;
        float life = 0;
        float size = 1;
        float rotation = 0;
        float spin = 0;
    };

    void move(float seconds);
    void emit(float seconds, Point birthplace);
    Particle makeParticle(Point birthplace) const;
    Transform placeOf(const Particle& particle) const;

    // A copy, so the emitter does not depend on the description it was made from.
    EmitterData data_;
    Ref<SpriteFrame> frame_;
    std::vector<Particle> particles_;
    Point lastBirthplace_;
    float time_ = 0;
    float owed_ = 0;
    // True through the delay as well, before the first particle.
    bool emitting_ = true;
    bool hasBegun_ = false;
};

} // namespace grumbleton::engine
