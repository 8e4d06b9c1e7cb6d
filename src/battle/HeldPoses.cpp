#include "battle/HeldPoses.h"

namespace grumbleton {

ParticleSystem* holdPoses(ParticleSystem* particles, float seconds) {
    if (particles == nullptr) {
        return nullptr;
    }
    particles->unscheduleUpdate();
    particles->schedule("held poses",
                        {particles,
                         [particles](float waited) {
                             // A system that entered the scene after this asked for every frame.
                             particles->unscheduleUpdate();
                             particles->update(waited);
                         }},
                        seconds);
    return particles;
}

} // namespace grumbleton
