/*
 * Shows the uses that are left out of the maximum, next to a buy button that is marked while a
 * refill is free. A balance observer calls `followProfile`, which compares the profile with the
 * number last shown and celebrates a rise. A timer checks the free refill each second, since the
 * hour can come without a change in the profile. The purchase itself is left to the registered
 * callback.
 */
#include "widgets/GameSpecifiedCardUseTimesSprite.h"

#include <fmt/core.h>

#include "base/Clock.h"
#include "base/Format.h"
#include "data/FreeRefill.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/ModeTable.h"
#include "data/PlayerInfo.h"
#include "foundation/Build.h"
#include "foundation/touch/LabelledButtons.h"
#include "widgets/GameUiTip.h"

namespace grumbleton {
namespace {

enum Text { kOverfullText = 89, kCountText = 90, kTipText = 91, kBuyText = 93 };
constexpr int kTipTitleText = 5;
constexpr int kEffectZ = 10;
constexpr int kTipZ = 65535;

const std::string& text(Text index) {
    return languageText().getMainMenuLayerLabelInfo()[index];
}

// The picture starts invisible, fades in and out twice in 1.6 seconds, and then removes itself, so
// callers need not keep it.
void flash(Node* over, std::string_view picture) {
    Sprite* light = addSprite(over, picture, over->getContentCenter());
    light->setOpacity(0);
    light->runAction(
        sequence(repeat(sequence(fadeTo(0.35F, 255), fadeTo(0.45F, 0)), 2), removeSelf()));
}

} // namespace

std::optional<int> awaitedFreeRefillHour() {
    return nextFreeRefillHour(*gameData().modes().getLevelClockInfo(),
                              playerInfo().getSpecifiedCardUseTimesFreeGotTime(),
                              Clock::current().calendarSeconds());
}

// The order matters: the count label must exist before the first update writes to it, and the buy
// button before the refill check, which hangs the free mark on it.
GameSpecifiedCardUseTimesSprite::GameSpecifiedCardUseTimesSprite(int priority) {
    auto* background =
        ZoomInOutButtonSprite::create("ui_cheatcard_use_bg.png", priority, false, true);
    background->setHoldForTip({this, &GameSpecifiedCardUseTimesSprite::showTip},
                              {this, &GameSpecifiedCardUseTimesSprite::hideTip});
    setContentSize(background->getContentSize());
    addChildAt(background, getContentCenter());

    const float middle = getHeight() / 2;
    addSprite(this, "ui_icon_cheat_reciprocal.png", {14, middle}, {.scale = 1.35F, .z = 1});
    count_ =
        addColorLabel(this, "", {getWidth() / 2 + 14, middle},
                      {.font = kFontAmount, .scale = 1.05F, .fitWidth = getWidth() - 60, .z = 1});
    // Besides filling the label, this sets `shownUses_`, so the uses the player already has are
    // not celebrated as a gain.
    updateCurrentCurrencyValueNumber(false, 0);

    auto* button = GameBtnSpriteEffect::create("ui_cheatcard_usebuy_button.png", text(kBuyText),
                                               false, priority - 1, true);
    button->setLabelSpritePosition(1.65F, 0, 0);
    button->setOnClick({this, &GameSpecifiedCardUseTimesSprite::onBuyClicked});
    buyButton_ = addChildAt(button, {getWidth() + button->getWidth() / 2 + 4, middle});

    // The callback uses `this`, so the subscription must not outlive the counter.
    subscription_ = playerInfo().observeBalances([this] { followProfile(); });
    updateSpecifiedCardUseTimesInfoBySystemTime();
    schedule(&GameSpecifiedCardUseTimesSprite::updateSpecifiedCardUseTimesInfoBySystemTime, 1);
}

void GameSpecifiedCardUseTimesSprite::followProfile() {
    // Going from 5 uses to 8 shows "+3". Going from 8 to 7 gives -1, which is raised to 0 because
    // the parameter is unsigned and would wrap to a huge number.
    const int gain = playerInfo().getPlayerSpecifiedCardCanUseTimes() - shownUses_;
    updateCurrentCurrencyValueNumber(gain > 0, std::max(gain, 0));
    updateSpecifiedCardUseTimesInfoBySystemTime();
}

void GameSpecifiedCardUseTimesSprite::updateSpecifiedCardUseTimesInfoBySystemTime() {
    // No hour to wait for means that the refill can be had now.
    showCanFreeGotSpecifiedCardUseTimesSprite(!awaitedFreeRefillHour());
}

void GameSpecifiedCardUseTimesSprite::updateCurrentCurrencyValueNumber(bool showGain,
                                                                       unsigned gain) {
    const int uses = playerInfo().getPlayerSpecifiedCardCanUseTimes();
    const int most = playerInfo().getPlayerSpecifiedCardCanUseMaxTimes();
    // Remembered so that the next change is measured from what the player sees now.
    shownUses_ = uses;
    // The overfull text is used only above the maximum: 12 of 10 takes it, 10 of 10 does not.
    count_->setString(formatText(text(uses > most ? kOverfullText : kCountText), uses, most));
    if (showGain) {
        showGameSpecifiedCardUseTimesPurchaseSucceedParticle();
        // The label rises for 5 seconds but has faded after 2.5. It is removed when the longer of
        // the two actions ends.
        addLabel(this, fmt::format("+{}", gain), {40, 0}, {.font = kFontAmount, .z = kEffectZ})
            ->runAction(sequence(spawn(moveBy(5, {0, 60}), fadeOut(2.5F)), removeSelf()));
    }
}

void GameSpecifiedCardUseTimesSprite::showGameSpecifiedCardUseTimesPurchaseSucceedParticle() {
    burstParticles(this, "particle_cheattime_buy.plist", getContentCenter(), kEffectZ);
}

void GameSpecifiedCardUseTimesSprite::showCanFreeGotSpecifiedCardUseTimesSprite(bool free) {
    if (!free) {
        // This runs each second, so a mark that is already there is kept and not added again.
        removeAndForget(freeMark_);
    } else if (!freeMark_) {
        freeMark_ = addSprite(buyButton_, "ui_cheatcard_usebuy_free.png",
                              {buyButton_->getWidth() / 2, buyButton_->getHeight() + 15});
    }
}

void GameSpecifiedCardUseTimesSprite::showGameSpecifiedCardUseTimesNoEnoughAnimation() {
    flash(this, "ui_cheatcard_use_bg_light.png");
    flash(buyButton_, "ui_cheatcard_usebuy_button_light.png");
}

void GameSpecifiedCardUseTimesSprite::showTip() {
    // Takes away an earlier tip first, so two shows in a row leave one tip.
    hideTip();
    GameUiTip* tip = GameUiTip::createCustomizeTip(
        languageText().getGameAsynchronous3V3InfoLayerContentTextInfo()[kTipTitleText], "",
        {{"", text(kTipText)}});
    // The tip is a child of the counter, so the screen's origin is converted to the counter's own
    // coordinates. Wherever the counter stands, the tip starts from the corner of the screen.
    tip_ = addChildAt(tip, convertToNodeSpace({0, 0}), kTipZ);
}

void GameSpecifiedCardUseTimesSprite::hideTip() {
    removeAndForget(tip_);
}

void GameSpecifiedCardUseTimesSprite::onBuyClicked(Node* button) {
    playSound(sounds::kButton);
    buy_(button);
}

} // namespace grumbleton
