/*
 * Decides when a touch counts as a tap, and switches the sparkle and the shading of two kinds of
 * icon. An icon made into a tip icon shows its tip through the press callback and hides it through
 * the click callback.
 */
#include "battle/panels/SelectItem.h"

#include "foundation/Build.h"

namespace grumbleton {

SelectItem::SelectItem(int priority) : GraySprite(priority, true) {}

SelectItem::SelectItem(std::string_view picture, int priority)
    : GraySprite(picture, priority, true) {}

void SelectItem::setHoldForTip(NodeCallback show, NodeCallback hide) {
    setMarkCurrentSpriteWhetherNeedDisplayTipInfoFlag(true);
    setOnBegan(std::move(show));
    setOnClick(std::move(hide));
}

void SelectItem::onTouchEnded(const Touch& touch) {
    if (!canTouch_) {
        return;
    }
    cancelLongPress();
    // A tip icon skips the bounds test, because a finger that slid off must still hide the tip.
    // For other icons the count rises before the callback, so the owner reads a number that
    // includes this tap.
    if (!getMarkCurrentSpriteWhetherNeedDisplayTipInfoFlag()) {
        if (!containsTouchLocation(touch)) {
            return;
        }
        ++getSelectItemClickedTimes();
    }
    click_(this);
}

void HeroSelectIcon::createParticleSystem() {
    constexpr int kZ = 7;
    constexpr float kScale = 1.6F;
    // A second call would otherwise stack another emitter and lose the reference to the first.
    if (!particles_) {
        particles_ = addParticles(this, "Selected01.plist", getContentCenter(), kZ, kScale);
    }
}

void HeroSelectIcon::removeParticleSystem() {
    removeAndForget(particles_);
}

void RageAbilityIcon::setIsShowGray(bool gray) {
    constexpr Color kShaded{115, 115, 115};
    setColor(gray ? kShaded : kWhite);
}

} // namespace grumbleton
