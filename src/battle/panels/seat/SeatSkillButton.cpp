/*
 * Builds the hero-skill button on the panel's parent and keeps up to three particle effects beside
 * it: for a click, for the highlight and for a skill in use. The button appears with the first
 * drawAbility() that finds a parent; until then the other calls show nothing. Availability sets
 * the picture, the active flag and the highlight together, and switching the highlight on puts out
 * the in-use shimmer. After remove(), drawAbility() can build everything anew.
 */
#include "battle/panels/seat/SeatSkillButton.h"

#include "battle/HeldPoses.h"
#include "battle/panels/seat/SeatWidgets.h"

namespace grumbleton {
namespace {

constexpr Point kPosition{62, 88};
constexpr int kButtonZ = 1;
// Lower than kButtonZ, so the particles, which share the button's parent, are drawn behind it.
constexpr int kSparkleZ = 0;
constexpr const char* kUnavailablePicture = "gameui_button_heroskill_unavail.png";

} // namespace

AbillityBtn* SeatSkillButton::button() const {
    return button_;
}

void SeatSkillButton::drawAbility(std::string_view skillPicture) {
    Node* table = panel().getParent();
    if (table == nullptr) {
        return;
    }
    // The button is made once; a later call swaps only the skill picture on it and leaves its
    // frame and active state as they are.
    if (!button_) {
        button_ = table->addChildAt(AbillityBtn::create(kUnavailablePicture), kPosition, kButtonZ);
        button_->setMarkCurrentSpriteWhetherNeedDisplayTipInfoFlag(true);
        button_->setIsEventLongPress(true);
        button_->setCascadeOpacityEnabled(true);
        button_->registTouchEventListener({this, &SeatSkillButton::touchAbilityButton}, {},
                                          forward(&SeatCallbacks::releaseAbilityButton),
                                          forward(&SeatCallbacks::releaseDefectButton));
    }
    // Takes away the skill picture of an earlier call, which would otherwise stay under the new
    // one.
    button_->removeAllChildren();
    addSprite(button_, skillPicture, button_->getContentCenter());
}

void SeatSkillButton::touchAbilityButton() {
    playSound(sounds::kButton);
    // showSparkle() adds nothing while the reference still points to a node, so without this a
    // quick second tap would show no sparkle.
    removeAndForget(click_);
    showSparkle(click_, true, "ui_particle_heroskillimgae_click.plist");
}

void SeatSkillButton::setAbilityButtonCanTouch(bool available) {
    if (button_) {
        button_->setPicture(available ? "gameui_button_heroskill.png" : kUnavailablePicture);
        button_->setIsActived(available);
        setAbilityButtonHighLight(available);
    }
}

// Leaves the highlight alone, so the order of calls counts: highlight after in-use leaves the
// highlight only, in-use after highlight leaves both.
void SeatSkillButton::setAbilityButtonActive(bool inUse) {
    showSparkle(inUse_, inUse, "particle_heroskill_activation.plist", true);
}

void SeatSkillButton::setAbilityButtonHighLight(bool on) {
    if (on) {
        setAbilityButtonActive(false);
    }
    showSparkle(highlight_, on, "ui_particle_heroskillimgae_activate.plist", true);
}

void SeatSkillButton::showSparkle(WeakRef<Node>& sparkle, bool on, std::string_view file,
                                  bool held) {
    if (!on) {
        removeAndForget(sparkle);
    } else if (button_ && !sparkle) {
        ParticleSystem* const added =
            addParticles(button_->getParent(), file, kPosition, kSparkleZ);
        // The reference is kept so that a repeated "on" finds it set and does not stack a second
        // effect.
        sparkle = held ? holdPoses(added) : added;
    }
}

void SeatSkillButton::remove() {
    removeAndForget(button_);
    removeAndForget(click_);
    removeAndForget(highlight_);
    removeAndForget(inUse_);
}

} // namespace grumbleton
