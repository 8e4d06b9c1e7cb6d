/*
 * Builds the lobby's top furniture and links it to the screens it opens. The constructor lays out
 * the bar, buttons, portrait block and money counters, and connect() later gives them their
 * openers. Popups and chest animations are added to the same layer. The mail badge is not live: it
 * is recomputed by a call that reads the current data.
 */
#include "lobby/CommonUILayer.h"

#include "data/GameConfigDataManage.h"
#include "foundation/Build.h"
#include "lobby/menu/MenuButtons.h"
#include "lobby/menu/PlayerPortraitShowLayer.h"
#include "widgets/MoneyShowLayer.h"
#include "widgets/celebrations/PlayerGotChestAnimationLayer.h"

namespace grumbleton {
namespace {

constexpr int kPortraitBlockTag = 997;
constexpr int kFurnitureZ = 253;
constexpr float kBarHeight = 84;

MoneyShowLayer* createCounters() {
    auto* diamonds = GameCurrencySprite::create(kDiamondIcon, true, kFurniturePriority);
    auto* gold = GameCurrencySprite::create(kGoldIcon, true, kFurniturePriority);
    const float y = winHeight() - 38;
    MoneyShowLayer* row = MoneyShowLayer::create();
    row->addGameCurrencySprite(diamonds, true, {winWidth() - diamonds->getWidth() / 2 - 132, y});
    // The factor 1.5 leaves room for the diamond counter to the right. With both counters 150 wide
    // and centred on a window of 1000, diamonds sit at 793 and gold at 623, which leaves a gap of
    // 718 - 698 = 20.
    row->addGameCurrencySprite(gold, true, {winWidth() - 1.5F * gold->getWidth() - 152, y});
    return row;
}

} // namespace

CommonUILayer::CommonUILayer(int badgeCount) {
    bar_ = addBar(this, "ui_mainmenu_topbg_right.png", 0, winHeight() - kBarHeight, kBarHeight);
    // Must come before the badge update at the end, which uses mailButton_.
    addButtons();
    portraitBlock_ =
        addChild(PlayerPortraitShowLayer::create(badgeCount), kFurnitureZ, kPortraitBlockTag);
    money_ = addChild(createCounters(), kFurnitureZ);
    setMainMenuLayerGameBtnBandageVisible();
}

void CommonUILayer::addButtons() {
    auto* holder =
        TouchSprite::create("ui_mainmenu_topbg_left_head02.png", kFurniturePriority, true);
    // The top-centre anchor puts the holder flush with the window's top right corner.
    buttonHolder_ = addNode(this, holder, {winWidth() - holder->getWidth() / 2, winHeight()},
                            {.anchor = Point{0.5F, 1}});
    const Point middle = holder->getContentCenter();

    auto* settings =
        MenuButton::create("ui_button_mainmenu_navigation_06Setting.png", "", false, 0);
    // Half the height is added so that the lower edge, not the centre, lies 17 above the middle.
    // The mail button's upper edge lies 8 above it, which leaves 9 between them whatever the
    // pictures' heights.
    settingsButton_ =
        holder->addChildAt(settings, middle + Point{0, settings->getHeight() / 2 + 17}, 1);
    auto* mail = MenuButton::create("ui_button_message.png", "", true, 0);
    mailButton_ = holder->addChildAt(mail, middle + Point{0, 8 - mail->getHeight() / 2}, 1);
}

void CommonUILayer::connect(const LobbyOpeners& openerOf) {
    settingsButton_->connect(openerOf(LobbyEntry::Settings), sounds::kButton);
    mailButton_->connect(openerOf(LobbyEntry::Mail));
    portraitBlock_->registClickDelegate(openerOf(LobbyEntry::Profile));
    portraitBlock_->registerPlayerLordShipBtnSpriteClickedDelegate(openerOf(LobbyEntry::Lordship));
    money_->registClickDelegate(openerOf(LobbyEntry::Money));
    // The opener is converted to a bool to see whether there is one: without it the counters take
    // no touches.
    money_->setAllGameCurrencySpriteIsCanTouch(static_cast<bool>(openerOf(LobbyEntry::Money)));
    setMainMenuLayerGameBtnBandageVisible();
}

void CommonUILayer::dropIn(Node* popup, const DropIn& fall) {
    createBlackBackImageOnCommonLayer(kFurnitureZ);
    popup->setScale(1);
    // The popup starts at the height of the fall, and the animation started below brings it in.
    addChildAt(popup, {0, fall.height}, kPopupZ);
    // The smoke and stone offsets count from the middle of the window's bottom edge: on a window
    // 960 wide, (0, 100) becomes (480, 100).
    const Point middle{winWidth() / 2, 0};
    popup->runAction(getSpecifiedLayerAppearAnimation(middle + fall.smoke, middle + fall.leftStones,
                                                      middle + fall.rightStones, 1,
                                                      fall.smokeScaleY, fall.leftStoneScale, 0.8F));
}

void CommonUILayer::showgetCurrentPlayerChestGotAnimation(std::uint8_t kind) {
    addChild(PlayerGotChestAnimationLayer::create(kind), kPopupZ);
}

void CommonUILayer::setMainMenuLayerGameBtnBandageVisible() {
    // A locked button hides its badge even when there is new mail. Call this again after either
    // condition changes.
    mailButton_->setBtnBandageNumberSpriteVisible(
        !mailButton_->getIsBtnLock() && gameData().getMarkCurrentWhetherExistNewEmailFlag());
}

PlayerPortraitShowLayer* CommonUILayer::getPlayerPortraitLayer() const {
    return portraitBlock_;
}

MoneyShowLayer* CommonUILayer::getPlayerMoneyLayer() const {
    return money_;
}

} // namespace grumbleton
