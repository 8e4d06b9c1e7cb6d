/*
 * Keeps a seat's rage value and draws it as a bar of numbered pictures, with the rage skill's
 * icon, divisions and threshold pointer. An update stores the maximum first, because the pointer,
 * the divisions and the frame arithmetic all depend on it. Changes of rage are then played frame
 * by frame from the old value to the new. The button's open state drives flames and sparkles, and
 * a launch is a short timed scene in a node of its own, which breakApart and clear can remove in
 * one go.
 */
#include "battle/panels/seat/SeatRage.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Log.h"
#include "battle/SkillTraits.h"
#include "battle/panels/seat/SeatWidgets.h"
#include "battle/panels/seat/Wreckage.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"

namespace grumbleton {
namespace {

// Tags the bar's animation, so that a new value stops the one still running before it starts its
// own.
constexpr int kFillAction = 8023;
constexpr int kLastFrame = 99;
constexpr int kFewestDivisions = 2;
constexpr int kMostDivisions = 5;
constexpr int kSparkleZ = 15;
constexpr int kLaunchZ = 25;
constexpr Point kLaunchRise{0, 9};

std::string fillPicture(int frame) {
    // Frames count from 0 but the pictures from 1: frame 0 is "rage_h0001.png" and frame 99 is
    // "rage_h0100.png".
    return fmt::format("rage_h{:04}.png", frame + 1);
}

} // namespace

SeatRage::SeatRage(HeroLayer& panel)
    : SeatPart(panel),
      pipe_(createUI(kSeatLayout.ragePipe)),
      rim_(createUI(kSeatLayout.rageRim)),
      fill_(createUI(kSeatLayout.rageFill)),
      button_(createUI(kSeatLayout.rageButton)) {}

RageIcon* SeatRage::icon() const {
    return icon_;
}

void SeatRage::refreshFrame() {
    if (rim_ && button_) {
        rim_->setPicture(framed(kSeatLayout.rageRim.picture));
        button_->setPicture(framed(open_ ? "gameui_icon_playerregion_rageskillimgae_on.png"
                                         : kSeatLayout.rageButton.picture));
    }
}

void SeatRage::showUnknownSkill() {
    // The mark is found by its tag on the panel rather than through a member, so repeated calls
    // add just one.
    if (panel().getChildByTag(HeroLayer::kUnknownRageSkillTag) == nullptr) {
        Sprite* unknown = createUI(kSeatLayout.unknownRageSkill);
        unknown->setTag(HeroLayer::kUnknownRageSkillTag);
        unknown->setFlipX(isMirrored());
    }
}

void SeatRage::updateRage(std::uint16_t skillId, int current, int max, bool enhanced) {
    if (!fill_) {
        return;
    }
    max_ = max;
    // The ability has to be stored and the icon has to exist before drawPointer, which reads both
    // to find the threshold.
    if (skillId != 0 && drawRageAbility(skillId, enhanced)) {
        setRageAbility(static_cast<SkillIDS>(skillId));
        panel().removeChildByTag(HeroLayer::kUnknownRageSkillTag);
        drawPointer();
    } else {
        setRageAbility(SkillIDS{});
        showUnknownSkill();
    }
    if (max_ > 0) {
        drawDivisions();
        // A current value of 0 keeps the rage the seat already has, which is clamped again to the
        // new maximum. To empty the bar, call setCurrentRage(0).
        setCurrentRage(current != 0 ? current : current_);
    }
}

bool SeatRage::drawRageAbility(std::uint16_t skillId, bool enhanced) {
    const auto* skill = gameData().cards().getSingleGameRageSkillInfoByGameRageSkillID(skillId);
    if (skill == nullptr) {
        logWarning("Seat {} has the unknown rage skill {}", panel().getSeat(), skillId);
        return false;
    }
    const std::string& picture = enhanced ? skill->getRageSkillEnhancedImageName()
                                          : skill->getRageSkillNotEnhancedImageName();
    // The icon is reused for a new skill, so its tip callbacks are attached once. Its enhanced
    // flag and skill id are kept on it for drawPointer and the launch.
    if (icon_) {
        icon_->setPicture(picture);
    } else {
        icon_ = place(RageIcon::create(picture), kSeatLayout.rageIcon);
        icon_->setHoldForTip(report(&SeatCallbacks::touchRage), report(&SeatCallbacks::relaseRage));
        icon_->setFlipX(isMirrored());
    }
    icon_->setIsEnh(enhanced);
    icon_->setRageSkillId(skillId);
    return true;
}

void SeatRage::drawPointer() {
    removeAndForget(pointer_);
    const int threshold = rageCondition(getRageAbility()).threshold(icon_->getIsEnh());
    // A threshold beyond the bar, or a bar too long to be divided, has no place to point at.
    if (max_ <= 0 || threshold > max_ || (threshold != 0 && max_ > kMostDivisions)) {
        return;
    }
    // The picture's number joins maximum and threshold as two digits: threshold 3 on a bar of 5 is
    // 53. A threshold of 0 uses 00 for every maximum.
    const int number = threshold == 0 ? 0 : max_ * 10 + threshold;
    pointer_ = place(Sprite::create(fmt::format("gameui_ragepipe_pointer_{:02}.png", number)),
                     kSeatLayout.ragePipe);
}

void SeatRage::drawDivisions() {
    // The old division lines go first, so a maximum outside 2 to 5 leaves the bar undivided.
    fill_->removeAllChildren();
    if (max_ < kFewestDivisions || max_ > kMostDivisions) {
        logWarning("illegal");
        return;
    }
    addSprite(fill_, framed(fmt::format("gameui_ragepipe_division_{}r.png", max_)),
              fill_->getContentCenter());
}

int SeatRage::frameOf(int rage) const {
    // Multiplying before dividing keeps the integer result fine enough: rage 2 of 3 is 198 / 3,
    // frame 66, and rage 1 of 4 is frame 24. The maximum must be above 0, which setCurrentRage
    // checks before it calls this.
    return std::clamp(rage, 0, max_) * kLastFrame / max_;
}

void SeatRage::setCurrentRage(int rage) {
    if (max_ <= 0) {
        return;
    }
    // Taken before the value changes, as it is where the animation starts. A dead seat still
    // stores the new rage but draws nothing.
    const int from = frameOf(current_);
    current_ = std::clamp(rage, 0, max_);
    const int to = frameOf(current_);
    if (!fill_ || !panel().getisAlive()) {
        return;
    }
    fill_->stopActionByTag(kFillAction);
    fill_->setPicture(fillPicture(from));

    std::vector<std::string> frames;
    for (int frame = from; frame != to;) {
        frame += to > from ? 1 : -1;
        frames.push_back(fillPicture(frame));
    }
    if (!frames.empty()) {
        // The whole change lasts one second whatever its size: from 0 to 1 of 3 is 33 frames of
        // about 0.03 seconds each. An unchanged value yields no frames and is skipped, which also
        // avoids dividing by zero.
        const float secondsPerFrame = 1 / static_cast<float>(frames.size());
        fill_->runAction(animate(Animation::createWithNames(frames, secondsPerFrame)), kFillAction);
    }
}

void SeatRage::setRageButton(bool on, bool enhanced) {
    if (!panel().getisAlive()) {
        return;
    }
    // Set before refreshFrame, which chooses the button's picture by it.
    open_ = on;
    refreshFrame();
    // Removed in both cases, so that switching on twice does not stack particles and a change of
    // enhancement takes effect.
    removeAndForget(sparkle_);
    if (!on) {
        closeRageAnimate();
        return;
    }
    openRageAnimate();
    sparkle_ = addParticles(
        &panel(),
        enhanced ? "particle_rageskill_activation2.plist" : "particle_rageskill_activation.plist",
        at(kSeatLayout.rageIcon.offset), kSparkleZ, 0.4F);
}

void SeatRage::openRageAnimate() {
    if (!flames_) {
        flames_ = addSprite(holder(kSeatLayout.rageRim.z), "ui_rage_activation0001.png",
                            pipe_->getPosition(), {.z = kSeatLayout.rageRim.z});
        flames_->runAction(repeatForever(animatePacker().getAnimate("rageBarAnimationPlay")));
    }
}

void SeatRage::closeRageAnimate() {
    removeAndForget(flames_);
}

void SeatRage::playTriggleRangeAnimation() {
    // A launch still on show is not restarted; the next can begin once its node is gone, after
    // about 2.26 seconds.
    if (!icon_ || launch_ || !panel().getisAlive()) {
        return;
    }
    launch_ = panel().addChildAt(Node::create(), icon_->getPosition(), kLaunchZ);
    launch_->setScaleX(facing());
    addLaunchParts();
    for (Node* part : launch_->getChildren()) {
        part->runAction(spawn(moveBy(0.16F, kLaunchRise), scaleTo(0.16F, 0.8F)));
    }
    // The parts finish rising after 0.16 seconds, before the shine starts at 0.2. The closing 0.6
    // seconds leave room for the 0.42 that endLaunch needs to shrink and fade them.
    launch_->runAction(sequence(delay(0.2F), call(this, &SeatRage::startLaunchShine), delay(1.46F),
                                call(this, &SeatRage::endLaunch), delay(0.6F), removeSelf()));
}

void SeatRage::addLaunchParts() {
    const bool enhanced = icon_->getIsEnh();
    addSprite(launch_, icon_->getPictureName(), {}, {.scale = 0.5F, .z = 1});
    addSprite(launch_,
              enhanced ? "rageskill_launch_circle_upgrade.png" : "rageskill_launch_circle.png", {},
              {.scale = 0.5F, .z = 2});
    burstParticles(launch_,
                   enhanced ? "particle_rageskill_launch_01_upgrade.plist"
                            : "particle_rageskill_launch_01.plist",
                   {}, 3, 0.4F);
    burstParticles(launch_,
                   enhanced ? "particle_rageskill_launch_02_upgrade.plist"
                            : "particle_rageskill_launch_02.plist",
                   {}, 0, 0.4F);
}

void SeatRage::startLaunchShine() {
    const std::string animation = fmt::format("rageskill_animation_{}", icon_->getRageSkillId());
    // Placed and scaled to match where the risen icon has come to rest, so that the shine covers
    // it exactly.
    launchShine_ =
        addSprite(launch_, icon_->getPictureName(), kLaunchRise, {.scale = 0.8F, .z = 4});
    launchShine_->runAction(repeatForever(animatePacker().getAnimate(animation)));
}

void SeatRage::endLaunch() {
    // The shine goes first, leaving the loop just the parts that rose at the start.
    removeAndForget(launchShine_);
    for (Node* part : launch_->getChildren()) {
        part->runAction(
            spawn(moveBy(0.4F, -kLaunchRise), sequence(scaleTo(0.26F, 0.55F), fadeOut(0.16F))));
    }
}

void SeatRage::breakApart(const Wreckage& wreckage) {
    for (Node* part : {rim_.get(), fill_.get(), pipe_.get(), pointer_.get()}) {
        wreckage.trembleAway(part);
    }
    wreckage.explode(flames_);
    removeAndForget(launch_);
    removeAndForget(sparkle_);
    panel().removeChildByTag(HeroLayer::kUnknownRageSkillTag);
    if (!icon_) {
        removeAndForget(button_);
        return;
    }
    // Runs the callback that lifting the finger would run, so a hold in progress ends before the
    // icon stops taking touches.
    report (&SeatCallbacks::relaseRage)(icon_);
    icon_->setIsCanTouch(false);
    wreckage.explode(icon_);
    wreckage.crumble(button_);
}

void SeatRage::clear() {
    if (!fill_) {
        return;
    }
    if (icon_) {
        report (&SeatCallbacks::relaseRage)(icon_);
    }
    setRageButton(false, false);
    fill_->removeAllChildren();
    removeAndForget(pointer_);
    removeAndForget(launch_);
    removeAndForget(icon_);
    // Runs the bar down to empty on a living seat; the maximum is kept until the next update.
    setCurrentRage(0);
}

} // namespace grumbleton
