/*
 * Builds one round difficulty button whose selection sparkle and star are switched separately by
 * the task dialog. The constructor makes every part once, and the show and hide methods then only
 * restart, stop or rescale them. A star that is already won ignores both star methods, while the
 * selection also decides whether the button takes touches.
 */
#include "modes/story/map/RPGMissionSelectSprite.h"

#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "modes/story/StoryLayout.h"

namespace grumbleton {
namespace {

constexpr const char* kRimRow = "yfkkhndnp";
constexpr const char* kWonMarkRow = "irlsbusneg";
constexpr const char* kStarRow = "yvbnuvivs";
constexpr const char* kStarParticlesRow = "exldzvskae";
constexpr float kSelectionScale = 1.3F;
constexpr float kRingMargin = 28;
constexpr float kCaptionScale = 1.65F;

} // namespace

RPGMissionSelectSprite::RPGMissionSelectSprite(bool isStarWon, std::string_view picture,
                                               std::string_view text, NodeCallback click,
                                               int priority)
    : isStarWon_(isStarWon), click_(std::move(click)) {
    button_ = ZoomInOutButtonSprite::create(picture, priority - 1, true, false);
    button_->setScaleFactor(0.95F);
    button_->setOnClick({this, &RPGMissionSelectSprite::funcClickedEvent});
    // The sprite takes the button's size before its centre is read, so one centre serves for the
    // children of both.
    setContentSize(button_->getContentSize());
    const Point center = getContentCenter();
    addChildAt(button_.get(), center);

    selectionParticles_ = {
        addParticles(this, "particle_ui_rpg_difficulty_02.plist", center, 0, kSelectionScale),
        addParticles(this, "particle_ui_rpg_difficulty_01.plist", center, 0, kSelectionScale)};
    for (const auto& particles : selectionParticles_) {
        particles->stopSystem();
    }

    addRowSprite(button_, kRimRow, center);
    if (isStarWon) {
        addRowSprite(button_, kWonMarkRow, center);
    }
    star_ = addRowSprite(button_, kStarRow, center);
    starParticles_ = addByRow(button_, ParticleSystem::create(rowPicture(kStarParticlesRow)),
                              kStarParticlesRow, center);
    // Living particles move along with their emitter.
    starParticles_->setPositionType(PositionType::Grouped);
    // Has no effect on a won star, which therefore stays as it was created.
    hideStarEffect();
    caption_ = addLabel(button_, text, center, {.scale = kCaptionScale});
    setCaptionFactor(fittingCaptionFactor());
}

float RPGMissionSelectSprite::fittingCaptionFactor() const {
    // The button is round: across its middle the words keep off its ring.
    const float room = getWidth() - kRingMargin;
    // Measured at full scale whatever factor is set now, so asking again gives the same answer. On
    // a button 128 wide the room is 100: a caption 80 wide is drawn at 132 and gets about 0.76. An
    // empty caption gets 1.
    const float wide = caption_->getContentSize().width * kCaptionScale;
    return wide > room ? room / wide : 1;
}

void RPGMissionSelectSprite::setCaptionFactor(float factor) {
    caption_->setScale(kCaptionScale * factor);
}

void RPGMissionSelectSprite::showSelectedEffect() {
    button_->setIsCanTouch(false);
    for (const auto& particles : selectionParticles_) {
        // hideSelectedEffect leaves the particles at 0.3, so the full scale has to be restored
        // before they restart.
        particles->setScale(kSelectionScale);
        particles->resetSystem();
    }
}

void RPGMissionSelectSprite::hideSelectedEffect() {
    button_->setIsCanTouch(true);
    for (const auto& particles : selectionParticles_) {
        // Stopping ends the emission but lets living particles run out; the small scale draws in
        // those that remain.
        particles->setScale(0.3F);
        particles->stopSystem();
    }
}

void RPGMissionSelectSprite::showStarEffect() {
    if (!isStarWon_) {
        star_->setScale(1);
        star_->setVisible(true);
        starParticles_->resetSystem();
    }
}

void RPGMissionSelectSprite::hideStarEffect() {
    if (!isStarWon_) {
        starParticles_->stopSystem();
        star_->setScale(0.01F);
        star_->setVisible(false);
    }
}

} // namespace grumbleton
