/*
 * Plays the entry and exit of the strip that asks for a second tap, and keeps one particle effect
 * at the icon in focus. popIn may be repeated while the strip shows and then replays the entry,
 * whereas fadeAway takes effect once until the next popIn.
 */
#include "battle/panels/choices/DoubleTap.h"

#include "foundation/Build.h"

namespace grumbleton {
namespace {

constexpr float kHintY = 23;
constexpr int kHintZ = 255;
constexpr float kHintScale = 1.65F;
constexpr Color kHintColor{100, 218, 56};

} // namespace

ChoiceHint* ChoiceHint::addTo(Node* popup, std::string_view text) {
    return popup->addChildAt(make<ChoiceHint>(text), {winWidth() / 2, kHintY}, kHintZ);
}

ChoiceHint::ChoiceHint(std::string_view text) {
    strip_ = addArmature(this, "ui_game_prompt", {0, 0}, 0, "disappear");
    strip_->setVisible(false);
    label_ = addLabel(this, text, {0, 0}, {.scale = kHintScale, .color = kHintColor});
    label_->setOpacity(0);
}

void ChoiceHint::setText(std::string_view text) {
    label_->setString(text);
}

void ChoiceHint::popIn() {
    showing_ = true;
    // An entry or fade that was cut short must not run on beside the new one, and the label may be
    // left at a scale in between.
    label_->stopAllActions();
    label_->setScale(kHintScale);
    label_->runAction(
        sequence(spawn(fadeTo(0.08F, 255), scaleTo(0.08F, kHintScale, kHintScale * 0.1F)),
                 scaleTo(0.12F, kHintScale * 1.1F), scaleTo(0.05F, kHintScale)));
    strip_->setVisible(true);
    strip_->play("appear");
}

void ChoiceHint::fadeAway() {
    if (!showing_) {
        return;
    }
    showing_ = false;
    label_->stopAllActions();
    label_->runAction(fadeTo(0.1F, 0));
    strip_->play("disappear");
}

void FocusSparkle::moveTo(Node* icon, std::string_view file, int z, float scale) {
    if (particles_) {
        // The file, z and scale count only when the particles are made, and the parent stays that
        // of the first icon, so the icons of a choice have to share one parent.
        particles_->setPosition(icon->getPosition());
    } else {
        particles_ = addParticles(icon->getParent(), file, icon->getPosition(), z, scale);
    }
}

void FocusSparkle::remove() {
    removeAndForget(particles_);
}

} // namespace grumbleton
