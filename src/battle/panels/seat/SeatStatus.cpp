/*
 * Adds and removes the signs laid over a seat's portrait. The connection and dying markers are
 * found again by their tag on the panel, so a request that comes twice does not add a second
 * picture. Pressing the target ring enlarges the panel, and zoomed_ remembers whether that has to
 * be undone. The death label is kept by reference, and its word depends on the role and on the
 * game's type and mode.
 */
#include "battle/panels/seat/SeatStatus.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "foundation/touch/ZoomInOutButtonSprite.h"

namespace grumbleton {
namespace {

constexpr int kTrusteeshipTag = 100053;
constexpr int kOfflineTag = 100054;
constexpr int kDyingTag = 100055;
constexpr float kMarkerFadeSeconds = 0.4F;
constexpr int kTargetPriority = -5;
constexpr int kTargetZ = 9999;
constexpr float kPressedZoom = 1.2F;

// Indexed by GameRole in deadPic(), so the entries must keep the order of that enum and cover each
// value below GameRoleNone.
constexpr std::array kRoleWords{"lord", "guard", "traitor", "invader"};
// Uses the same index, but two roles share a word: index 2 gives "traitor" above and "devil" here.
constexpr std::array kSideWords{"warrior", "warrior", "devil", "devil"};

} // namespace

void SeatStatus::trusteeship(bool on) {
    showMarker(on, kSeatLayout.trusteeship, kTrusteeshipTag);
}

void SeatStatus::offline(bool on) {
    showMarker(on, kSeatLayout.offline, kOfflineTag);
}

void SeatStatus::showMarker(bool on, const UIData& entry, int tag) {
    auto* marker = panel().getChildByTag<Sprite>(tag);
    // A dead hero gets no new marker, but one that is already there can still be taken away below.
    if (on && marker == nullptr && panel().getisAlive()) {
        marker = createUI(entry);
        marker->setTag(tag);
        marker->setFlipX(isMirrored());
        marker->setOpacity(0);
        marker->runAction(fadeIn(kMarkerFadeSeconds));
    } else if (!on && marker != nullptr) {
        // Without its tag, a fading marker does not keep a new one away.
        marker->setTag(kNoTag);
        // A marker may still be fading in; if that went on, both fades would drive the opacity at
        // once.
        marker->stopAllActions();
        marker->runAction(sequence(fadeTo(kMarkerFadeSeconds, 0), removeSelf()));
    }
}

// Removes the markers at once, without the fade. One that is already fading out has lost its tag
// and ends by itself.
void SeatStatus::removeConnectionMarkers() {
    panel().removeChildByTag(kTrusteeshipTag);
    panel().removeChildByTag(kOfflineTag);
}

void SeatStatus::dying(bool on) {
    if (!on) {
        panel().removeChildByTag(kDyingTag);
    } else if (panel().getChildByTag(kDyingTag) == nullptr) {
        Armature* plea = addArmature(&panel(), "gameanimation_help", at(kSeatLayout.dying.offset),
                                     kSeatLayout.dying.z);
        plea->setTag(kDyingTag);
        plea->setScaleX(facing());
    }
}

// Does not look for an earlier ring, so each call is to be paired with removeTargetRing(). Press
// and move-out come to this class, while the click goes straight to the panel.
void SeatStatus::showTargetRing(bool isAlly) {
    auto* ring =
        ZoomInOutButtonSprite::create(isAlly ? "gameui_sequence_selectabletarget_y_0001.png"
                                             : "gameui_sequence_selectabletarget0001.png",
                                      kTargetPriority, true, true);
    ring->setColor(kYellow);
    ring->setOnBegan({this, &SeatStatus::touchHeroButton});
    ring->setOnClick({&panel(), &HeroLayer::releaseHeroButton});
    ring->registMoveOutEvent({this, &SeatStatus::moveHeroButton});
    ring->runAction(repeatForever(animatePacker().getAnimate(isAlly ? "target_ally" : "target")));
    panel().addChildAt(ring, at({0, -20}), kTargetZ, HeroLayer::kTargetHighlightTag);
}

void SeatStatus::removeTargetRing() {
    panel().removeChildByTag(HeroLayer::kTargetHighlightTag);
    // A ring removed under a pressed finger can no longer report that the finger left, so the zoom
    // is undone here.
    moveHeroButton();
}

void SeatStatus::touchHeroButton() {
    zoomed_ = true;
    panel().setZoom(kPressedZoom);
}

void SeatStatus::moveHeroButton() {
    // Resets the zoom only if touchHeroButton() set it, and only once, so a call without a press
    // leaves the panel's zoom alone.
    if (std::exchange(zoomed_, false)) {
        panel().setZoom(1);
    }
}

void SeatStatus::deadPic(float duration, float wait) {
    const GameRole role = panel().getRole();
    // Without a known role there is no word for the label, and the index would lie outside the
    // word tables.
    if (role >= GameRoleNone) {
        return;
    }
    const GameType type = panel().getCurrentGameType();
    const bool hasRoles = (type == GameType::PVP || type == GameType::PracticeDojo) &&
                          panel().getmode() != ModeType::OneVersusOneFree;
    const char* word = hasRoles ? kRoleWords[role] : kSideWords[role];

    // Drops the label of an earlier death first, since deathLabel_ can refer to one label only.
    removeDeathLabel();
    deathLabel_ = place(Sprite::create(fmt::format("gameui_label_Defeated_{}.png", word)),
                        kSeatLayout.deathLabel);
    deathLabel_->setFlipX(isMirrored());
    deathLabel_->setScale(4);
    deathLabel_->setOpacity(0);
    // The label fades in while it shrinks from 4 to 0.5, then springs out to 1.43. Each half takes
    // `duration`: with a wait of 0.5 and a duration of 0.2 it comes to rest after 0.9 seconds.
    deathLabel_->runAction(sequence(delay(wait),
                                    spawn(fadeTo(duration, 255), scaleTo(duration, 0.5F)),
                                    easeBackOut(scaleTo(duration, 1.43F))));
}

} // namespace grumbleton
