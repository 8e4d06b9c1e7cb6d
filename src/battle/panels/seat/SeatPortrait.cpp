/*
 * Draws one seat's hero as a still picture, or as an animation laid over that picture, inside a
 * rim that exists from construction. Showing a hero creates the picture, name and name bar, and
 * later calls swap the picture and rebuild the name. Movements go to the animation, whose frame
 * events lead back to a random idle. Death first returns to the still picture, then a timed
 * sequence on the rim ends by greying what is left.
 */
#include "battle/panels/seat/SeatPortrait.h"

#include <algorithm>

#include "base/Random48.h"
#include "battle/panels/seat/SeatWidgets.h"
#include "battle/panels/seat/Wreckage.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroTable.h"

namespace grumbleton {
namespace {

constexpr int kPortraitZ = 3;
constexpr int kAdrenalineZ = 4;
// Tags the knock from flinch, so that a second hit can find and stop that motion without touching
// other actions on the same node.
constexpr int kFlinchAction = 8024;
constexpr Color kDeadColor{100, 100, 100};

struct DeathParticles {
    const char* file;
    float scale;
};
constexpr DeathParticles kDeathParticles[] = {{"particle_hero_dead_02.plist", 1},
                                              {"particle_hero_dead_03.plist", 1.8F},
                                              {"particle_hero_dead_05.plist", 1},
                                              {"particle_hero_dead_06.plist", 1}};

} // namespace

SeatPortrait::SeatPortrait(HeroLayer& panel)
    : SeatPart(panel), rim_(createUI(kSeatLayout.frontRim)) {}

HeroImage* SeatPortrait::image() const {
    return image_;
}

// The skin is looked up by id, then by the hero's default; if neither is in the table, the picture
// name is empty and no animation is tried. An existing picture is reused, so its touch callbacks
// are set once.
void SeatPortrait::show(const HeroCardInfo& hero, std::uint16_t skinId) {
    const HeroTable& heroes = gameData().heroes();
    const HeroSkinInfo* skin = heroes.getHeroSingleSkinInfo(skinId);
    if (skin == nullptr) {
        skin = heroes.getHeroSingleSkinInfo(hero.getHeroDefaultSkinID());
    }
    pictureName_ = skin != nullptr ? skin->getHeroCardSkinTachieImageName() : "";

    if (image_) {
        image_->setPicture(pictureName_);
    } else {
        createImage(skin != nullptr && skin->getIsHeroSkinHasArmatrue());
    }
    // The appearing animation runs once in the life of this object: clear does not set the flag
    // again, so a hero who follows in the same seat shows up without it.
    if (std::exchange(firstPortrait_, false)) {
        Node* shown = armature_ ? static_cast<Node*>(armature_.get()) : image_.get();
        shown->runAction(HeroLayer::heroIconAppearAnimation());
    }
    showName(hero.getHeroShortName());
}

void SeatPortrait::createImage(bool animated) {
    HeroLayer* owner = &panel();
    image_ = holder(kPortraitZ)->addChildAt(HeroImage::create(pictureName_), at({}), kPortraitZ);
    image_->setHoldForTip({owner, &HeroLayer::longTouchHero},
                          {owner, &HeroLayer::releaseHeroButton});
    image_->registMoveOutEvent({owner, &HeroLayer::releaseHeroButton});
    image_->setOnChat(report(&SeatCallbacks::doChatEvent));
    if (!animated) {
        return;
    }
    // The animation shares the picture's name without its extension, so "abc.png" looks for "abc".
    // If there is none, the still picture simply stays visible.
    armature_ = Armature::createIfPresent(pictureName_.substr(0, pictureName_.rfind('.')));
    if (armature_) {
        image_->setVisible(false);
        holder(kPortraitZ)->addChildAt(armature_.get(), at({}), kPortraitZ);
        armature_->play("stand_01");
        armature_->setFrameEventCallback({this, &SeatPortrait::HeroAnimation});
    }
}

void SeatPortrait::showName(const std::string& name) {
    constexpr float kScale = 0.78F;
    constexpr float kMargins = 16;
    removeAndForget(name_);
    ExLabelBMFont* label =
        addLabel(holder(kSeatLayout.hand.z), name, {},
                 {.font = kFontBadge, .color = {255, 244, 214}, .z = kSeatLayout.hand.z});
    label->setScale(kScale * facing(), kScale);
    name_ = label;
    // A longer name widens its bar up to the width of the portrait's rim, then shrinks.
    removeAndForget(nameBar_);
    nameBar_ = place(NineSliceSprite::create(kSeatLayout.nameBar.picture), kSeatLayout.nameBar);
    // With a bar picture 60 wide and a rim 100 wide, a label of 70 gives a bar of 86, while a
    // label of 120 is held to 100 and shrunk to 84.
    const float shortest = nameBar_->getWidth();
    // The larger of the two widths is taken because std::clamp needs its upper bound to be no less
    // than its lower one, even when the rim is narrower than the bar's picture.
    const float widest = std::max(shortest, rim_ ? rim_->getWidth() : shortest);
    const float width = std::clamp(label->getDrawnSize().width + kMargins, shortest, widest);
    nameBar_->setContentSize({width, nameBar_->getHeight()});
    label->setPosition(nameBar_->getPosition());
    label->shrinkToFit(width - kMargins);
}

// A hit does not interrupt a running spell, but other movements replace whatever plays. The name
// kept here blocks hits until HeroAnimation clears it.
void SeatPortrait::HeroPlayerAnimation(std::string_view movement) {
    if (!armature_ || (movement == "hit_01" && movement_ == "spell_01")) {
        return;
    }
    movement_ = movement;
    armature_->play(movement);
}

void SeatPortrait::HeroAnimation() {
    movement_.clear();
    Random48& random = Random48::shared();
    // The bounds are inclusive: 0 to 39 gives stand_01 in 40 of 100 cases. Of the other 60, 88 in
    // 100 go to stand_02, about 53 overall, and about 7 are left for stand_03.
    if (random.below(100) <= 39) {
        armature_->play("stand_01");
    } else {
        armature_->play(random.below(100) <= 87 ? "stand_02" : "stand_03");
    }
}

void SeatPortrait::flinch() {
    HeroPlayerAnimation("hit_01");
    Node* target = armature_ ? static_cast<Node*>(armature_.get()) : &panel();
    const float direction = armature_ ? 1 : facing();

    // A second hit starts from the resting pose, or the seat would end up askew.
    if (target->hasAction(kFlinchAction)) {
        target->stopActionByTag(kFlinchAction);
        target->setPosition(restPosition_);
        target->setRotation(0);
    }
    // Read only after the reset above; otherwise a position halfway through the last knock would
    // become the new resting place.
    restPosition_ = target->getPosition();
    const float angle = 10 * direction;
    const Point push{30 * direction, 0};
    target->runAction(
        sequence(spawn(rotateBy(0.06F, angle), moveBy(0.06F, push)), delay(0.2F),
                 spawn(easeBounceOut(rotateBy(0.4F, -angle)), easeBounceOut(moveBy(0.4F, -push)))),
        kFlinchAction);
}

void SeatPortrait::excitement(bool on) {
    if (!on) {
        removeAndForget(adrenaline_);
    } else if (!adrenaline_ && image_) {
        // The check above keeps this to one effect at a time, made from the picture shown at that
        // moment.
        adrenaline_ =
            holder(kAdrenalineZ)->addChildAt(ExPower::create(pictureName_), at({}), kAdrenalineZ);
    }
}

void SeatPortrait::standStill() {
    excitement(false);
    removeAndForget(armature_);
    movement_.clear();
    if (image_) {
        image_->setVisible(true);
    }
}

// The animation and adrenaline go at once; only the breaking of the rim waits.
void SeatPortrait::breakApart(const Wreckage& wreckage, float wait) {
    standStill();
    rim_->runAction(sequence(delay(wait), Wreckage::getWaveActionOnDead(rim_->getPosition()),
                             wreckage.burst(),
                             call(this, &SeatPortrait::funcAllWaveActionEndAndAddBrokenEffect)));
}

void SeatPortrait::funcAllWaveActionEndAndAddBrokenEffect() {
    Wreckage::addShards(&panel(), rim_->getPosition())
        ->runAction(sequence(delay(Wreckage::kShardSeconds), removeSelf()));
    rim_->setPicture("gameui_playerregion_hoop_dead.png");
    rim_->setColor(kDeadColor);
    if (!image_) {
        return;
    }
    // The name and its bar need no check of their own, because show creates them together with the
    // picture and clear removes all three.
    image_->setColor(kDeadColor);
    nameBar_->setColor(kGray);
    name_->setColor(kGray);
    const Point centre = image_->getContentCenter();
    addSprite(image_, "gameui_hero_dead.png", centre, {.scale = image_->getScale()});
    for (const auto& [file, scale] : kDeathParticles) {
        burstParticles(image_, file, centre, 0, scale);
    }
}

// With the picture gone, the next show takes the creating path again and can give the new hero an
// animation.
void SeatPortrait::clear() {
    standStill();
    removeAndForget(image_);
    removeAndForget(name_);
    removeAndForget(nameBar_);
}

} // namespace grumbleton
