/*
 * Draws one balance of the player and keeps it level with the profile. A change there schedules a
 * check, which waits while a hold is alive and then compares the balance with the value on show; a
 * difference updates the number, and a rise also brings a sound and a floating amount. The picture
 * name settles the currency, and with it the balance that is read, the shop button's tag and the
 * tip. The hold is shared between counters, while each counter keeps its own tip.
 */
#include "widgets/GameCurrencySprite.h"

#include <algorithm>

#include "data/Economy.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "foundation/Build.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/labels/NumCountDownLabel.h"
#include "foundation/touch/LabelledButtons.h"
#include "widgets/GameUiTip.h"

namespace grumbleton {
namespace {

constexpr int kRiseZ = 10;
constexpr int kGoldTitleText = 43;
constexpr int kDiamondTitleText = 44;
constexpr float kTipWidth = 530;

// Stored as a weak reference, so the hold ends by itself when the last caller lets go of it.
std::weak_ptr<void>& currentHold() {
    static std::weak_ptr<void> hold;
    return hold;
}

} // namespace

GameCurrencySprite::GameCurrencySprite(std::string imageName, bool roll, int priority)
    : GameCurrencyImageName_(std::move(imageName)), roll_(roll), priority_(priority) {}

bool GameCurrencySprite::init() {
    setCascadeOpacityEnabled(true);
    auto* background =
        ZoomInOutButtonSprite::create("ui_mainmenu_currency_backgound.png", priority_, true, true);
    setContentSize(background->getContentSize());
    addChildAt(background, getContentCenter());
    background->setHoldForTip(
        {this, &GameCurrencySprite::onResponseCurrencyBackgroundSpriteClickedBegin},
        {this, &GameCurrencySprite::onResponseCurrencyBackgroundSpriteClickedEnd});

    Sprite* icon = Sprite::create(GameCurrencyImageName_);
    addNode(this, icon, {icon->getWidth() / 4 - 5, getHeight() / 2}, {.scale = 1.1F});
    addNode(this, NumCountDownLabel::create(kFontAmount),
            {icon->getWidth() / 2 + 14, getHeight() / 2 - 14},
            {.scale = 1.05F, .anchor = kAnchorBottomLeft, .tag = kNumberTag});
    // Set directly and not through `updateCurrentCurrencyValueNumber`, which would announce the
    // opening balance as a rise from zero.
    value_ = balance();
    showValue();
    addShopButton();

    // A frame later, because a reward's animation is made just after the profile has changed.
    subscription_ =
        playerInfo().observeBalances([this] { schedule(&GameCurrencySprite::followProfile); });
    return true;
}

void GameCurrencySprite::addShopButton() {
    auto* button = GameBtnSpriteEffect::create("ui_button_currencyexchange_normal.png", "", false,
                                               priority_ - 1, true);
    button->setTouchRectScale(2);
    button->registSubButtonClickDelegate(
        {this, &GameCurrencySprite::onResponseEnterShopBtnClickedEnd});
    // A lordship counter's button gets tag 0, which `shopButton` does not look for, so the two
    // setters find nothing to change.
    const int tag = getCurrency() == Currency::Gold       ? kGoldButtonTag
                    : getCurrency() == Currency::Diamonds ? kDiamondButtonTag
                                                          : 0;
    addNode(this, button, {getWidth() - button->getWidth() / 2 + 1, getHeight() / 2}, {.tag = tag});
}

std::shared_ptr<void> GameCurrencySprite::holdAll() {
    // Overlapping holds share one object: with two rewards under way, the counters stay still
    // until both have released it.
    std::shared_ptr<void> hold = currentHold().lock();
    if (!hold) {
        hold = std::make_shared<bool>();
        currentHold() = hold;
    }
    return hold;
}

GameCurrencySprite::Currency GameCurrencySprite::getCurrency() const {
    if (GameCurrencyImageName_ == kGoldIcon) {
        return Currency::Gold;
    }
    return GameCurrencyImageName_ == kDiamondIcon ? Currency::Diamonds : Currency::Lordship;
}

std::uint32_t GameCurrencySprite::balance() const {
    const PlayerInfo& player = playerInfo();
    const int amount = getCurrency() == Currency::Gold       ? player.getGold()
                       : getCurrency() == Currency::Diamonds ? player.getDiamond()
                                                             : player.getPlayerLordShipNumber();
    // A negative amount would wrap on its way to unsigned: -5 would become 4294967291.
    return std::max(amount, 0);
}

void GameCurrencySprite::followProfile() {
    // While held, the check stays scheduled and tries again. Changes made meanwhile merge, so 100
    // going to 150 and then to 180 is announced as one rise of 80.
    if (currentHold().expired()) {
        unschedule(&GameCurrencySprite::followProfile);
        if (balance() != value_) {
            updateCurrentCurrencyValueNumber(balance());
        }
    }
}

void GameCurrencySprite::updateCurrentCurrencyValueNumber(std::uint32_t value) {
    // The rise is worked out before `value_` is overwritten, and the test keeps the unsigned
    // difference from wrapping. Going from 200 to 250 shows +50; a fall changes the number
    // silently.
    if (value > value_) {
        playSound(getCurrency() == Currency::Gold ? sounds::kGetCoin : sounds::kGetGem);
        showGameCurrencyValueChangeAnimition(value - value_);
    }
    value_ = value;
    showValue();
}

void GameCurrencySprite::showValue() {
    // The limit applies to the display alone. `value_` keeps the full balance, or else
    // `followProfile` would take the excess for a new rise at its next check.
    const auto shown = static_cast<int>(std::min<std::uint32_t>(value_, kBalanceLimit));
    getChildByTag<NumCountDownLabel>(kNumberTag)->setValue(shown, roll_);
}

void GameCurrencySprite::showGameCurrencyValueChangeAnimition(std::uint32_t increase) {
    Node* icon = addSprite(this, GameCurrencyImageName_, {getWidth() / 2, getHeight()},
                           {.scale = 0.6F, .z = kRiseZ});
    LabelOptions text{.font = kFontAmount, .scale = 0.7F, .anchor = kAnchorBottomLeft, .z = kRiseZ};
    const Point start =
        icon->getPosition() + Point{icon->getWidth() / 4, -icon->getHeight() * 0.15F};
    Node* plus = addLabel(this, "+", start, text);
    text.scale = 0.6F;
    Node* amount =
        addLabel(this, std::to_string(increase), {plus->getBoundingBox().maxX(), start.y}, text);
    for (Node* part : {icon, plus, amount}) {
        // The movement outlasts the fade: a part is invisible after 2.5 seconds, about halfway up,
        // and is removed when the 5 seconds of movement end.
        part->runAction(sequence(spawn(moveBy(5, {0, 60}), fadeOut(2.5F)), removeSelf()));
    }
}

TouchSprite* GameCurrencySprite::shopButton() const {
    auto* gold = getChildByTag<TouchSprite>(kGoldButtonTag);
    return gold != nullptr ? gold : getChildByTag<TouchSprite>(kDiamondButtonTag);
}

void GameCurrencySprite::setEnterShopBtnSpriteVisite(bool visible) {
    if (TouchSprite* button = shopButton()) {
        button->setVisible(visible);
        button->setIsCanTouch(visible);
    }
}

void GameCurrencySprite::setShopButtonTouchable(bool touchable) {
    if (TouchSprite* button = shopButton()) {
        // A hidden button cannot be made touchable here. Showing it again through
        // `setEnterShopBtnSpriteVisite` also makes it touchable, whatever was set before.
        button->setIsCanTouch(touchable && button->isVisible());
    }
}

void GameCurrencySprite::onResponseCurrencyBackgroundSpriteClickedBegin() {
    const GameManualLanguageTextInfo& texts = languageText();
    std::string title;
    ShowTipInfo row;
    switch (getCurrency()) {
    case Currency::Gold:
        title = texts.getShopMainLayerTextContentInfo()[kGoldTitleText];
        row.setText(texts.getMainLayerGoldIconTipTxt());
        break;
    case Currency::Diamonds:
        title = texts.getShopMainLayerTextContentInfo()[kDiamondTitleText];
        row.setText(texts.getMainLayerDiamondIconTipTxt());
        break;
    case Currency::Lordship:
        row.setText(texts.getMainLayerLoadPointIconTipTxt());
        break;
    }
    removeAndForget(tip_);
    GameUiTip* tip = GameUiTip::createCustomizeTip(title, "", {row}, kTipWidth);
    // Even the tip without a title needs its frame, to be read against the screen behind it.
    tip->getuiFrame()->setOpacity(255);
    // The tip hangs on the parent. Converting the screen's origin makes its place on the screen
    // independent of where the parent stands.
    tip_ = getParent()->addChildAt(tip, getParent()->convertToNodeSpace({0, 0}), kPopupZ);
}

void GameCurrencySprite::onResponseCurrencyBackgroundSpriteClickedEnd() {
    removeAndForget(tip_);
}

void GameCurrencySprite::onExit() {
    // The tip is the parent's child, so it would outlast the counter if it were not removed here.
    removeAndForget(tip_);
    Sprite::onExit();
}

} // namespace grumbleton
