/*
 * Builds one hero tile of the sign-in list and switches it between three looks: locked, counting
 * with a bar, and owned. A new tile starts with the bar when its hero is the state's target and
 * with the lock otherwise; later calls move it on. The bar and its text hang under one groove
 * sprite found by tag, so they come and go together. The tile holds its armature files from
 * construction to destruction.
 */
#include "meta/signin/GameRegisterHeroSprite.h"

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroTable.h"
#include "foundation/Build.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {
namespace {

constexpr int kPriority = -11;
// Doubles as the tag of the owned mark. The other layers count from it: the bar at 16, the mark at
// 17, the one-shot animations at 18.
constexpr int kLockZ = 15;
constexpr int kCountText = 81;
constexpr float kBarSeconds = 0.15F;
/// The middle of the bar above the foot of its band.
constexpr float kBarRise = 8;

const char* const kArmatures[] = {"ui_animation_sign_cumulative.ExportJson",
                                  "ui_animation_sign_unlock.ExportJson",
                                  "ui_animation_sign_get.ExportJson"};

// A condition of 0 counts as met, which also avoids a division by zero. With a condition of 7, a
// count of 3 gives about 42.9 and a count of 9 stops at 100.
float percentOf(int count, std::uint32_t condition) {
    return condition == 0 ? 100.0F
                          : std::min(100.0F, 100.0F * static_cast<float>(count) /
                                                 static_cast<float>(condition));
}

} // namespace

std::string signInCountText(int count, int condition) {
    return formatText(languageText().getGameManualLayerContentTextInfo()[kCountText], count,
                      condition);
}

GameRegisterHeroSprite* GameRegisterHeroSprite::create(int heroId,
                                                       const GameServerPlayerRegisterInfo& state) {
    return make<GameRegisterHeroSprite>(heroId, state);
}

GameRegisterHeroSprite::GameRegisterHeroSprite(int heroId,
                                               const GameServerPlayerRegisterInfo& state)
    : ZoomInOutButtonSprite(heroPicture(static_cast<std::uint32_t>(heroId), SkinPicture::Small),
                            kPriority, true, false),
      heroId_(heroId),
      state_(state) {
    for (const char* file : kArmatures) {
        addArmatureFileInfo(file);
    }
}

GameRegisterHeroSprite::~GameRegisterHeroSprite() {
    for (const char* file : kArmatures) {
        removeArmatureFileInfo(file);
    }
}

bool GameRegisterHeroSprite::init() {
    if (!ZoomInOutButtonSprite::init()) {
        return false;
    }
    setScale(kPictureScale);
    const HeroCardInfo* hero =
        gameData().heroes().getSingleHeroDetailInfo(static_cast<std::uint32_t>(heroId_));
    // A hero missing from the table gets the lock even when it is the target, since the bar needs
    // its condition.
    if (hero != nullptr && heroId_ == state_.targetHeroId) {
        createHeroProgressBar(hero, state_.cumulativeRegisterTimes);
    } else {
        lock_ = addArmature(this, "ui_animation_sign_unlock", getContentCenter(), kLockZ,
                            "sign_unlock_stop");
    }
    return true;
}

void GameRegisterHeroSprite::createHeroProgressBar(const HeroCardInfo* hero, int count) {
    // The old groove goes first, because the new one takes the same tag and the two would stand on
    // top of each other.
    removeHeroProgressBar();
    removeAndForget(lock_);
    Sprite* groove = addSprite(this, "gameui_progressbar_fine_01.png", {getWidth() / 2, 0},
                               {.z = kLockZ + 1, .tag = kProgressBarTag});
    groove->setPositionY(groove->getHeight() / 2 + 2);
    auto* bar = addNode(groove, ProgressTimer::createBar("gameui_progressbar_fine_02.png"),
                        {groove->getWidth() / 2, kBarRise});
    bar->setPercentage(0);
    bar_ = bar;
    const Rect fill = bar->getBoundingBox();
    // Divided by the tile's own scale so that the text comes out at 1.35: 1.35 / 1.2 is 1.125, and
    // the tile multiplies it by 1.2 again.
    label_ = addLabel(groove, "", {fill.maxX(), fill.maxY() + 1},
                      {.scale = 1.35F / kPictureScale, .anchor = {1, 0}});
    shownPercent_ = 0;
    const auto condition = hero->getHeroGotNeedConditionInfo();
    updateHeroRegisterProgressBar(percentOf(count, condition),
                                  signInCountText(count, static_cast<int>(condition)));
}

void GameRegisterHeroSprite::updateHeroRegisterProgressBar(float percent, const std::string& text) {
    if (!bar_) {
        return;
    }
    bar_->stopAllActions();
    // Starts from the last target, not from where an interrupted run had got to: sent to 60 and at
    // once on to 80, the second run begins at 60.
    bar_->runAction(progressFromTo(kBarSeconds, shownPercent_, percent));
    shownPercent_ = percent;
    label_->setString(text);
}

void GameRegisterHeroSprite::removeHeroProgressBar() {
    removeChildByTag(kProgressBarTag);
    bar_ = nullptr;
    label_ = nullptr;
}

std::string GameRegisterHeroSprite::getProgressText() const {
    return label_ ? label_->getString() : "";
}

void GameRegisterHeroSprite::showGotHeroSprite() {
    removeAndForget(lock_);
    // The tag test keeps a repeated call from stacking a second mark.
    if (getChildByTag(kLockZ) == nullptr) {
        addSprite(this, "ui_daily_hero_got.png", {getWidth() - 14, getHeight() - 14},
                  {.z = kLockZ + 2, .tag = kLockZ});
    }
}

void GameRegisterHeroSprite::playGetRegisterHeroAnimation() {
    playArmatureOnce(this, "ui_animation_sign_get", getContentCenter(), kLockZ + 3, "sign_get");
}

void GameRegisterHeroSprite::playCumulativeRegisterAnimation() {
    playArmatureOnce(this, "ui_animation_sign_cumulative", getContentCenter(), kLockZ + 3);
}

void GameRegisterHeroSprite::successUnlockHeroPlayAnimation() {
    if (Armature* lock = lock_) {
        // Forgotten before it plays, so that createHeroProgressBar() and showGotHeroSprite(),
        // which remove lock_, do not cut the opening short. The armature then removes itself.
        lock_ = nullptr;
        constexpr float kUnlockSeconds = 0.9F; // As long as the movement.
        lock->play("sign_unlock", Looping::Once);
        lock->runAction(sequence(delay(kUnlockSeconds), removeSelf()));
    }
}

} // namespace grumbleton
