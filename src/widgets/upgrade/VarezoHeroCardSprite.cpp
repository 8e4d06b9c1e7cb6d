/*
 * Lays out a hero's card and runs its three shows: the growing experience bar, the unlock icons
 * popping up, and their flight back into the card. The bar starts by itself on construction, while
 * the creator starts the other two. Each of those ends in a registered callback, which is how the
 * creator learns that it may go on. The icons exist from construction at scale zero, and
 * iconsShown_ tells how many have popped up so far.
 */
#include "widgets/upgrade/VarezoHeroCardSprite.h"

#include <algorithm>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroTable.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "widgets/SkinPictures.h"
#include "widgets/upgrade/UnlockIcon.h"

namespace grumbleton {
namespace {

constexpr int kPicturePriority = -130;
constexpr int kBarTag = 10;
constexpr int kVanishTag = 101;
constexpr int kLevelTag = 5157;
constexpr int kFrontZ = 255;
constexpr float kGrowthDelay = 1.45F;
constexpr float kGrowthSeconds = 0.8F;

// Thirty of 120 gives 25. A maximum of zero counts as one, which avoids a division by zero.
float percentageOf(std::uint32_t experience, std::uint32_t maximum) {
    return static_cast<float>(experience) * 100 / static_cast<float>(std::max(maximum, 1U));
}

} // namespace

VarezoHeroCardSprite::VarezoHeroCardSprite(const HeroCardInfo& hero,
                                           const GameSingleHeroGotExpInfo& gain,
                                           NodeCallback onPictureClick, int priority)
    : GameBtnSpriteEffect("", "", false, priority, false), hero_(hero) {
    // This comes first: it sets the card's size and creates the frame and picture, which the badge
    // and the experience bar are placed by.
    addFrameAndPicture(std::move(onPictureClick));
    setHeroLevelUnlockInfoArrayList(gameData().heroLevels().getSpecifiedHeroSingleLevelUnlockInfo(
        gain.heroID, gain.levelBefore, gain.levelAfter));
    addExperience(gain);
    for (const GameSingleHeroSingleLevelUnlockInfo& unlock : unlocks_) {
        icons_.emplace_back(addChild(UnlockIcon::create(unlock), kFrontZ));
    }
}

void VarezoHeroCardSprite::addFrameAndPicture(NodeCallback onPictureClick) {
    const auto id = static_cast<std::uint16_t>(hero_.getHeroCardID());
    const bool isSpecial =
        gameData().heroes().getSpecifiedGameHeroBottomFrameEnumValue(
            id, hero_.getCurrentHeroPracticeLevel()) == GameHeroBottomFrameEnumValue::Special;
    frame_ = Sprite::create(isSpecial ? "ui__frame_manual_hero_smallframe2.png"
                                      : "ui__frame_manual_hero_smallframe.png");
    // The card takes the frame's size, and the centre is read only after that.
    setContentSize(frame_->getContentSize());
    const Point center = getContentCenter();
    addChildAt(frame_.get(), center, 3)->setCascadeOpacityEnabled(true);
    addLabel(frame_, hero_.getHeroShortName(), center + Point{0, 119},
             {.scale = 1.5F, .fitWidth = getWidth() - 64, .z = 15});

    picture_ = GraySprite::create(heroPicture(id, SkinPicture::Card), kPicturePriority, true);
    picture_->setIsCanTouch(false);
    picture_->setOnClick(std::move(onPictureClick));
    addNode(this, picture_.get(), center - Point{0, 3}, {.scale = 1.45F, .z = 2, .tag = id});
    addSprite(this, "ui__frame_manual_hero_smallframe2b.png", center, {.z = 3});
}

// Replaces the list and its badge. The icons are not rebuilt here; they stay those that the
// constructor made.
void VarezoHeroCardSprite::setHeroLevelUnlockInfoArrayList(Unlocks unlocks) {
    unlocks_ = std::move(unlocks);
    removeAndForget(badge_);
    if (!unlocks_.empty()) {
        badge_ = addSprite(frame_, "ui_icon_push_num.png", {22, 250}, {.z = kFrontZ});
        addLabel(badge_, std::to_string(unlocks_.count()), badge_->getContentCenter(),
                 {.font = kFontBadge});
    }
}

void VarezoHeroCardSprite::addExperience(const GameSingleHeroGotExpInfo& gain) {
    const Point position{getWidth() / 2, picture_->getPositionY() - picture_->getHeight() / 2};
    // The bar is a child of the groove, so removeProgressBar takes both away through the groove's
    // tag. The level label belongs to the card and stays.
    Sprite* groove = addSprite(this, "ui__frame_manual_hero_smallframe2_smallexp01.png", position,
                               {.z = 4, .tag = kBarTag});
    auto* bar = groove->addChildAt(
        ProgressTimer::createBar("ui__frame_manual_hero_smallframe2_smallexp02.png"),
        groove->getContentCenter(), 3);
    level_ = addLabel(this, "", position - Point{0, 32},
                      {.font = kFontAmount, .scale = 1.3F, .z = 4, .tag = kLevelTag});
    // A gain without an old level falls back on the level in the hero's own record.
    showLevel(gain.levelBefore != 0 ? gain.levelBefore : hero_.getCurrentHeroPracticeLevel());

    const float before = percentageOf(gain.experienceBefore, gain.maxExperienceBefore);
    const float after = percentageOf(gain.experienceAfter, gain.maxExperienceAfter);
    Action growth;
    // With a new level the bar runs in two stretches. From 80 of 100 to 30 of 120 it fills from 80
    // to 100, the label changes, and it fills again from 0 to 25. Several levels at once still
    // take two stretches, and the label jumps straight to the last level.
    if (gain.levelBefore < gain.levelAfter) {
        growth = sequence(progressFromTo(kGrowthSeconds, before, 100),
                          call(this, [this, level = gain.levelAfter] { showLevel(level); }),
                          progressFromTo(kGrowthSeconds, 0, after));
    } else if (gain.levelBefore == gain.levelAfter && gain.levelAfter != 0) {
        growth = progressFromTo(kGrowthSeconds, before, after);
    } else {
        // With no levels in the gain, or a lower new one, the bar shows the hero's record and does
        // not move.
        bar->setPercentage(percentageOf(hero_.getCurrentHeroPracticeExperience(),
                                        hero_.getCurrentHeroPracticeMaxExperience()));
        return;
    }
    // The growth starts only after a delay, so the old standing has to be set now.
    bar->setPercentage(before);
    bar->runAction(sequence(delay(kGrowthDelay),
                            call(this, &VarezoHeroCardSprite::playGrowthParticles), growth));
}

void VarezoHeroCardSprite::showLevel(int level) {
    level_->setString(levelText(level));
}

void VarezoHeroCardSprite::playGrowthParticles(Node* bar) {
    burstParticles(bar->getParent(), "particle_hero_exp_up_02.plist", bar->getPosition());
    burstParticles(this, "particle_hero_exp_up_01.plist", getContentCenter(), kFrontZ);
}

void VarezoHeroCardSprite::removeProgressBar() {
    removeChildByTag(kBarTag);
}

// Shows one icon and calls itself again at the end of that icon's action, until none is left. A
// card without icons reports at once.
void VarezoHeroCardSprite::playUnlockSpriteAnimation() {
    if (iconsShown_ >= icons_.size()) {
        allShown_(this);
        return;
    }
    UnlockIcon* icon = icons_[iconsShown_];
    const Point pitch{icon->getWidth() - 5, 0};
    const Point middle{getWidth() / 2, 20 - getHeight() / 4};
    // Keeps the row centred as it grows. With a pitch of 100 the third icon appears 100 right of
    // the middle, and the two earlier ones slide to 100 left of it and to the middle itself.
    const Point last = middle + pitch * (static_cast<float>(iconsShown_) / 2);
    for (std::size_t earlier = 0; earlier < iconsShown_; ++earlier) {
        icons_[earlier]->runAction(
            moveTo(0.28F, last - pitch * static_cast<float>(iconsShown_ - earlier)));
    }
    // Counted before the actions run, so that the call at their end takes the next icon. That
    // comes after about 0.66 seconds, when the earlier icons have finished their 0.28 second
    // slide.
    ++iconsShown_;
    icon->setPosition(last);
    icon->runAction(sequence(scaleTo(0.3F, 1), scaleTo(0.19F, 1.15F),
                             call(icon, &UnlockIcon::reveal), scaleTo(0.095F, 0.9F),
                             scaleTo(0.072F, 1),
                             call(this, &VarezoHeroCardSprite::playUnlockSpriteAnimation)));
}

void VarezoHeroCardSprite::playUnlockIconDisappearAnimation() {
    if (icons_.empty()) {
        allGone_(this);
        return;
    }
    // The fade ends after 0.45 seconds, within the half second of the move, and leaves the icons
    // faintly visible in the card.
    const Action flight =
        spawn(moveTo(0.5F, getContentCenter()), sequence(delay(0.2F), fadeTo(0.25F, 100)));
    const Action vanishing = call(this, [this] {
        burstParticles(this, "particle_viplevelup_01.plist", getContentCenter(), kFrontZ)
            ->setTag(kVanishTag);
    });
    // The last icon alone carries the ending, so the burst and the callback come once and not once
    // for each icon. The others wait in the card until endUnlockIcons removes them.
    const Action lastFlight = sequence(flight, vanishing, delay(0.6F), fadeTo(0.35F, 0),
                                       call(this, &VarezoHeroCardSprite::endUnlockIcons));
    for (UnlockIcon* icon : icons_) {
        icon->runAction(icon == icons_.back() ? lastFlight : flight);
    }
}

void VarezoHeroCardSprite::endUnlockIcons() {
    removeChildByTag(kVanishTag);
    playSound(sounds::kButton);
    for (WeakRef<UnlockIcon>& icon : icons_) {
        removeAndForget(icon);
    }
    // Emptied before the callback, which therefore finds an icon count of zero.
    icons_.clear();
    allGone_(this);
}

void VarezoHeroCardSprite::updateCurrentVarezoHeroCardSpriteDisplaySelectedStatus(bool selected) {
    const Color tint = selected ? Color{100, 100, 100} : kWhite;
    frame_->setColor(tint);
    picture_->setColor(tint);
    // The old mark goes first, so selecting a card twice does not stack two marks.
    removeAndForget(selectionMark_);
    if (selected) {
        selectionMark_ =
            addSprite(this, "ui_devilstower_hero_select.png", getContentCenter(), {.z = 15});
    }
}

void VarezoHeroCardSprite::updateCurrentVarezoHeroCardSpriteStatus() {
    updateCurrentVarezoHeroCardSpriteDisplaySelectedStatus(false);
}

// Asking again while the particles are shown keeps the running ones.
void VarezoHeroCardSprite::showCurrentSelectedParticleSystem(bool shown) {
    if (!shown) {
        removeAndForget(selectionParticles_);
    } else if (!selectionParticles_) {
        selectionParticles_ = addParticles(this, "particle_devilstower_heroselect.plist",
                                           getContentCenter(), 15, 2.65F);
    }
}

} // namespace grumbleton
