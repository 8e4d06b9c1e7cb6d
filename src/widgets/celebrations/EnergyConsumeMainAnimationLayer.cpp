/*
 * Plays a short effect at a point and then removes itself. The icon and its particles share one
 * rise, the bursts follow from a timer of the same length, and a second timer ends the layer after
 * one second, whether or not a point was given.
 */
#include "widgets/celebrations/EnergyConsumeMainAnimationLayer.h"

#include "foundation/Build.h"

namespace grumbleton {
namespace {

constexpr int kPriority = -131;
constexpr float kRiseSeconds = 0.35F;
constexpr Point kRise{0, 50};

} // namespace

EnergyConsumeMainAnimationLayer::EnergyConsumeMainAnimationLayer(Point point)
    : DialogLayer(kPriority), point_(point) {}

bool EnergyConsumeMainAnimationLayer::onInitDialog() {
    if (point_ != Point{}) {
        raiseIcon(point_ + Point{0, 90});
    }
    scheduleOnce(&EnergyConsumeMainAnimationLayer::energyConsumptionAnimationFinishAperture, 1);
    return true;
}

void EnergyConsumeMainAnimationLayer::raiseIcon(Point start) {
    const Action rise = easeOut(moveBy(kRiseSeconds, kRise), 2);
    addSprite(this, "ui_icon_eng_01.png", start, {.scale = 1.5F, .z = 1})
        ->runAction(sequence(rise, fadeOut(0.1F)));
    addParticles(this, "particle_eng_cost_01.plist", start + Point{4, 0})->runAction(rise);
    // The bursts take over where the icon stops: a point of (100, 200) starts it at (100, 290) and
    // bursts at (100, 340).
    runAfter(kRiseSeconds, {this, [this, start] { burstAt(start + kRise); }});
}

void EnergyConsumeMainAnimationLayer::burstAt(Point position) {
    for (const char* file : {"particle_eng_cost_03.plist", "particle_eng_cost_04.plist",
                             "particle_eng_cost_02.plist"}) {
        addParticles(this, file, position);
    }
}

} // namespace grumbleton
