/*
 * Runs the shop's main screen: a scene with an animated salesman, a menu, and two tabs that slide
 * in over it, for memberships and for boosts. The menu reports to the owner, which answers by
 * calling one of the two show methods with the items, and the back button reverses the slide or
 * closes the shop. Both tabs send clicks on their tiles to the same handler, which asks for
 * confirmation before the owner's callback is run. Tabs are made on first use and then kept, so
 * methods that refresh them first check that they exist.
 */
#include "meta/shop/dialog/ShopMainLayer.h"

#include <algorithm>

#include "base/Clock.h"
#include "base/Random48.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "data/TextTables.h"
#include "foundation/Build.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/effects/AnimatePacker.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "foundation/touch/LabelledButtons.h"
#include "meta/shop/boosts/GameFunctionBufferLayer.h"
#include "meta/shop/currency/ShopBoughtItemSprite.h"
#include "meta/shop/dialog/ShopMainMenuLayer.h"
#include "meta/shop/membership/ShopMemberShipLayer.h"
#include "widgets/ConfirmBuylayer.h"
#include "widgets/GameCurrencySprite.h"
#include "widgets/GamePlayerBufferSprite.h"
#include "widgets/MoneyShowLayer.h"

namespace grumbleton {
namespace {

constexpr const char* kSalesmanAnimation = "shopSalesPersonAnimationxml";
constexpr const char* kCrystalAnimation = "BallLight";
constexpr float kFigureY = 604;
constexpr float kSlideSeconds = 0.15F;
// Longer than the slide of 0.15 seconds, so the part that leaves is gone before the next one sets
// off. Both directions use it.
constexpr float kTabDelay = 0.2F;
constexpr int kBackdropOpacity = 150;
constexpr int kTransitionPriority = -131;
constexpr int kTabZ = 1;
constexpr int kMoneyZ = 2;

Action popIn() {
    // Callers set the scale to 0.85 beforehand. The node then grows a little past its full size
    // and settles at 1 after 0.21 seconds.
    return sequence(easeSineInOut(scaleTo(0.12F, 1.05F)), scaleTo(0.09F, 1));
}

/// The plank falls in from above, bounces and settles; then the blocker goes.
Action plankDrop(Node* blocker) {
    // Held weakly, because the blocker may have been removed before the action ends.
    WeakRef<Node> held = blocker;
    // The moves add up to -220 - 40 + 10 - 10 + 10 = -250, which closeCurrentLayerFromParent()
    // takes back with a single move of 250. Change both together, or the plank drifts with each
    // visit. The whole drop lasts 0.89 seconds.
    return sequence(delay(0.5F), moveBy(0, {0, -220}), scaleTo(0, 1, 0.9F),
                    spawn(moveBy(0.15F, {0, -40}), scaleTo(0.15F, 1)), moveBy(0.08F, {0, 10}),
                    moveBy(0.08F, {0, -10}), moveBy(0.08F, {0, 10}),
                    call(NodeCallback([held](Node*) {
                        if (Node* node = held.get()) {
                            node->removeFromParent();
                        }
                    })));
}

} // namespace

ShopMainLayer::ShopMainLayer() : DialogLayer(kPriority) {
    // The animations must be loaded before onInitDialog() asks for them.
    animatePacker().loadAnimations(kAnimations);
}

ShopMainLayer::~ShopMainLayer() {
    // Matches the load in the constructor, so the set is held just as long as the layer lives.
    animatePacker().freeAnimations(kAnimations);
}

bool ShopMainLayer::onInitDialog() {
    setOpacity(0);
    // The order of these calls is the order of drawing for parts of equal depth: the figures stand
    // before the first background and behind the frame.
    addSprite(this, "ui_background_shop_01.png", winCenter());
    addSalesman();
    addCrystal();
    addFrame();
    addControls();
    menu_ = ShopMainMenuLayer::create(NodeCallback(this, &ShopMainLayer::onMenuTileClicked));
    addChild(menu_.get());
    return true;
}

void ShopMainLayer::addSalesman() {
    const Point at{winWidth() / 2 - 368, kFigureY};
    addSprite(this, "ui_shop_figure_01.png", at);
    // Lies exactly over the figure, so that only the animated part appears to change.
    blinker_ = addSprite(this, "ui_shop_figure_03_an0001.png", at);
    const Clock::Duration now = Clock::current().calendarTime();
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    // Seeds the shared generator with the calendar time in milliseconds, cut to 32 bits. Other
    // users of that generator are affected as well.
    Random48::shared().seed(static_cast<std::uint32_t>(micros / 1000));
    // If the animation is not available, the salesman simply stands still.
    if (Action blink = animatePacker().getAnimate(kSalesmanAnimation)) {
        blinker_->runAction(sequence(std::move(blink), call(this, &ShopMainLayer::blinkLater)));
    }
}

void ShopMainLayer::blinkLater() {
    // Gives a pause of 2 to 5 seconds: a draw of 3 makes 3 % 4 + 2 = 5.
    const int pause = Random48::shared().scaledBelow(4) % 4 + 2;
    Action blink = animatePacker().getAnimate(kSalesmanAnimation);
    if (!blink) {
        return;
    }
    // Each blink schedules the next one through this method. An endless repeat would keep one
    // fixed pause, whereas this draws a new one each time.
    blinker_->runAction(sequence(delay(static_cast<float>(pause)), std::move(blink),
                                 call(this, &ShopMainLayer::blinkLater)));
}

void ShopMainLayer::addCrystal() {
    Sprite* crystal = addSprite(this, "ui_shop_figure_02.png", {winWidth() / 2 - 261, kFigureY});
    // Up and down cancel out, so the crystal keeps its place however long it floats.
    crystal->runAction(repeatForever(sequence(moveBy(3, {0, 18}), moveBy(3, {0, -18}))));
    const Point middle = crystal->getContentCenter();
    Sprite* shadow = addSprite(crystal, "ui_shop_figure_crystal_shadow_01.png", middle);
    if (Action glow = animatePacker().getAnimate(kCrystalAnimation)) {
        shadow->runAction(repeatForever(std::move(glow)));
    }
    Sprite* slow = addSprite(crystal, "ui_shop_figure_crystal_light_02.png", middle);
    slow->setBlendFunc(kBlendNormal);
    slow->setOpacity(230);
    // The two lights turn against each other and at different speeds, 12 and 10 seconds a round,
    // so their pattern keeps shifting.
    slow->runAction(repeatForever(rotateBy(12, -360)));
    Sprite* bright = addSprite(crystal, "ui_shop_figure_crystal_light_01.png", middle);
    bright->setBlendFunc(kBlendAdditive);
    bright->runAction(repeatForever(rotateBy(10, 360)));
    // Fading out, waiting and fading in take 4 + 2 + 4 = 10 seconds, the same as one turn of this
    // light.
    bright->runAction(repeatForever(sequence(fadeTo(4, 0), delay(2), fadeTo(4, 255))));
}

void ShopMainLayer::addFrame() {
    addSprite(this, "ui_background_shop_02.png", winCenter());
    Sprite* left = addSprite(this, "ui_background_shop_03b.png", {}, {.scale = 2});
    // The position depends on the picture's width, so it can be set only after the sprite has been
    // made.
    left->setPosition(left->getWidth(), winHeight() / 2);
    Sprite* right = addSprite(this, "ui_background_shop_03c.png", {}, {.scale = 2});
    right->setPosition(winWidth() - right->getWidth(), winHeight() / 2);
    addSprite(this, "ui_background_shop_03a.png", winCenter());
}

void ShopMainLayer::addControls() {
    auto* back =
        GameBtnSpriteEffect::create("ui_button_return_normal.png", "", false, kControlPriority,
                                    true, ZoomInOutPlusLabelButtonSprite::kExclamationBadge);
    // The same button serves the menu and the tabs; what it does is decided when it is pressed.
    back->registSubButtonClickDelegate({this, &ShopMainLayer::closeCurrentLayerFromParent});
    addChildAt(back, {winWidth() - 50, 26}, kMoneyZ);

    // Over the tabs' boards, which reach up to it.
    money_ = addChild(MoneyShowLayer::create(), kMoneyZ);
    money_->addGameCurrencySprite(GameCurrencySprite::create(kDiamondIcon, false, kControlPriority),
                                  true);
    money_->addGameCurrencySprite(GameCurrencySprite::create(kGoldIcon, false, kControlPriority),
                                  true);
    // The callback is looked up at the time of the click, so the owner may set it after the layer
    // has been built.
    money_->registClickDelegate({this, [this](Node* button) { onMoney_(button); }});
}

bool ShopMainLayer::onTouchBegan(const Touch& touch) {
    return DialogLayer::onTouchBegan(touch);
}

// The menu and the tabs

void ShopMainLayer::onMenuTileClicked() {
    // Blocks further menu clicks until the player comes back from a tab, where
    // closeCurrentLayerFromParent() allows them again.
    menu_->setGameShopMenuBtnSpriteIsCanTouch(false);
    onMenu_(menu_.get());
}

void ShopMainLayer::showGameMemberShipContentInformation(
    std::map<std::uint32_t, ShopPurchaseItemInfo*> items) {
    // Only the first call builds the tab. On later calls the items passed in are not used, and the
    // tab made earlier slides in again.
    if (!membership_) {
        membership_ = ShopMemberShipLayer::create(
            std::move(items),
            NodeCallback(this,
                         &ShopMainLayer::onResponseCurrencyConvertSpriteClickedEndOnShopMainLayer));
        addChild(membership_.get(), kTabZ);
    }
    shown_ = Tab::Membership;
    slideIn(membership_.get(), membership_->getPlayerVIPInfoBackgroundScale9Sprite());
    // Set on each visit, since the VIP level may have risen since the tab was made.
    membership_->setPlayerVIPLevelValue(playerInfo().getPlayerCurrentVIPGradeValue());
    membership_->showSpecifiedVIPLevelPrivilegeInfo();
    // From now on the back button leads to the menu instead of closing the shop.
    onMenuFlag_ = false;
}

void ShopMainLayer::showGameFunctionBufferContentInformation(
    std::map<std::uint32_t, ShopPurchaseItemInfo*> items) {
    if (!boosts_) {
        boosts_ = GameFunctionBufferLayer::create(
            std::move(items),
            NodeCallback(this,
                         &ShopMainLayer::onResponseCurrencyConvertSpriteClickedEndOnShopMainLayer));
        addChild(boosts_.get(), kTabZ);
        // A new tab shows no times yet, so the running boosts are looked up right away.
        updateGameBufferSpritesAfterCountdown();
    }
    shown_ = Tab::Boosts;
    slideIn(boosts_.get(), boosts_->getGameFunctionBufferBackgroundPlankSprite());
    onMenuFlag_ = false;
}

void ShopMainLayer::slideIn(Node* tab, Node* plank) {
    // The tab starts one screen width to the left, whatever position the last visit left it in.
    // Menu and tab then both move right by that width.
    tab->setPosition(-winWidth(), 0);
    // Holds off touches while things move. It is not removed here but by the last step of the
    // plank's action, so that action must be run.
    Node* blocker = addTouchBlocker(this, kTransitionPriority, kPopupZ, kBlockerTag);
    menu_->runAction(easeSineInOut(moveBy(kSlideSeconds, {winWidth(), 0})));
    // The tab arrives after 0.35 seconds, before the plank starts to fall at 0.5.
    tab->runAction(
        sequence(delay(kTabDelay), easeSineInOut(moveBy(kSlideSeconds, {winWidth(), 0}))));
    plank->runAction(plankDrop(blocker));
}

Node* ShopMainLayer::tabNode(Tab tab) const {
    // The result is null when no tab is shown, or when the tab no longer exists.
    if (tab == Tab::Membership) {
        return membership_.get();
    }
    return tab == Tab::Boosts ? boosts_.get() : nullptr;
}

Node* ShopMainLayer::plankOf(Tab tab) const {
    // The tab must exist here, which the back button makes sure of through tabNode() first.
    if (tab == Tab::Membership) {
        return membership_->getPlayerVIPInfoBackgroundScale9Sprite();
    }
    return tab == Tab::Boosts ? boosts_->getGameFunctionBufferBackgroundPlankSprite() : nullptr;
}

void ShopMainLayer::closeCurrentLayerFromParent() {
    playSound(sounds::kButton);
    Node* tab = tabNode(shown_);
    // On the menu, or without a tab to leave, the button closes the whole shop through the owner.
    if (onMenuFlag_ || tab == nullptr) {
        onClose_(this);
        return;
    }
    onMenuFlag_ = true;
    WeakRef<Node> blocker = addTouchBlocker(this, kTransitionPriority, kPopupZ, kBlockerTag);
    // Lifts the plank by the full 250 that it fell, so the next drop starts from the same height.
    plankOf(shown_)->runAction(moveBy(0.08F, {0, 250}));
    // The tab waits until the plank is up and is away after 0.23 seconds.
    tab->runAction(sequence(delay(0.08F), easeSineInOut(moveBy(kSlideSeconds, {-winWidth(), 0}))));
    // The menu arrives last, after 0.35 seconds, which is why its action is the one that removes
    // the blocker.
    menu_->runAction(sequence(delay(kTabDelay),
                              easeSineInOut(moveBy(kSlideSeconds, {-winWidth(), 0})),
                              call(NodeCallback([blocker](Node*) {
                                  if (Node* node = blocker.get()) {
                                      node->removeFromParent();
                                  }
                              }))));
    // Must come after plankOf(), which still needs to know the tab that is being left.
    shown_ = Tab::None;
    menu_->setGameShopMenuBtnSpriteIsCanTouch(true);
}

// Purchases

void ShopMainLayer::onResponseCurrencyConvertSpriteClickedEndOnShopMainLayer(Node* tile) {
    // The cast relies on both tabs passing tiles derived from ShopBoughtItemSprite.
    const bool membership = static_cast<ShopBoughtItemSprite*>(tile)
                                ->getShopPurchaseItemInfo()
                                .getShopPurchaseItemType() == ShopItemType::kMembership;
    // A player who already has a membership gets an error instead of a confirmation, both for a
    // membership item and for anything clicked on the membership tab. On the boosts tab other
    // items go through.
    if ((shown_ == Tab::Membership || membership) &&
        playerInfo().getPlayerCurrentMembershipEnumValue() != GamePlayerMemberShipRole::None) {
        const ErrorMessageStruct message = errorMessage(ErrorId::kAlreadyMember);
        addChild(ColorLayer::create({0, 0, 0, kBackdropOpacity}), kPopupZ, kBackdropTag);
        showErrorPrpmptLayer(message.ErrorMessageTitle, message.ErrorMessageContentList,
                             PromptDialogType::SmallOk);
        return;
    }
    // Remembers the tile, whose own copy of the item is what the confirmation shows.
    current_ = static_cast<ShopBoughtItemSprite*>(tile);
    showConfirmBuylayer(current_->getShopPurchaseItemInfo());
}

void ShopMainLayer::showConfirmBuylayer(const ShopPurchaseItemInfo& item) {
    addChild(ColorLayer::create({0, 0, 0, kBackdropOpacity}), kPopupZ, kBackdropTag);
    ConfirmBuylayer* dialog = ConfirmBuylayer::create(&item);
    // Closing and confirming share one path and differ only in the flag, so the backdrop is
    // cleared in both cases.
    dialog->registerConfirmBuylayerCloseBtnClickedEndEventDelegate(
        {this, [this](Node* closing) { closeConfirmation(closing, false); }});
    dialog->registerHeroConfirmBuyButtonClickedDelegate(
        {this, [this](Node* closing) { closeConfirmation(closing, true); }});
    addChildAt(dialog, {}, kPopupZ, kConfirmTag);
    dialog->setScale(0.85F);
    dialog->runAction(popIn());
}

void ShopMainLayer::closeConfirmation(Node* dialog, bool confirmed) {
    // The backdrop is a separate child of this layer, so it does not go with the dialog and has to
    // be removed by its tag.
    if (Node* backdrop = getChildByTag(kBackdropTag)) {
        backdrop->removeFromParent();
    }
    static_cast<ConfirmBuylayer*>(dialog)->playAnimiateWhenCloseCurrentLayer();
    // The owner hears of the confirmation only after the dialog has been told to close, and is
    // still passed that dialog.
    if (confirmed) {
        onConfirm_(dialog);
    }
}

void ShopMainLayer::showErrorPrpmptLayer(std::string_view text, const ArrayList<std::string>& lines,
                                         PromptDialogType type) {
    auto* prompt = PromptMessageDialogLayer::create(text, lines, type, kPromptPriority);
    // The prompt adds no backdrop of its own. A caller that wants one adds it under kBackdropTag,
    // and the OK button then removes both.
    prompt->registerOKButtonClickedDelegate({this, &ShopMainLayer::removePrompt});
    addChildAt(prompt, {}, kPopupZ, kPromptTag);
    playSound(sounds::kError);
    prompt->setScale(0.85F);
    prompt->runAction(popIn());
}

void ShopMainLayer::removePrompt() {
    for (const int tag : {kBackdropTag, kPromptTag}) {
        // Either may be missing, for instance when a prompt was shown without a backdrop.
        if (Node* node = getChildByTag(tag)) {
            node->removeFromParent();
        }
    }
}

// Boosts and balances

GamePlayerBufferSprite* ShopMainLayer::getGameBufferSpriteByGameBufferMarkEnumTypeOnShopMainLayer(
    GameBufferMarkEnumType kind) const {
    // May be called only once the boosts tab has been made.
    return boosts_->getGameBufferSpriteByGameBufferMarkEnumTypeOnGameFunctionBufferLayer(kind);
}

void ShopMainLayer::updateShopMainLayerGameBufferSpriteWhenBuySucceedFromShop(
    const ShopPurchaseItemInfo& item) {
    // Without the tab there is nothing to refresh, as building it later reads the times anyway.
    if (boosts_) {
        boosts_->showTimeLeft(item.getShopPurchaseFunctionType());
        updateGameBufferSpritesAfterCountdown();
    }
}

void ShopMainLayer::updateGameBufferSpritesAfterCountdown() {
    if (!boosts_) {
        return;
    }
    // The list is rebuilt from nothing, so a boost that has run out drops off and none appears
    // twice.
    running_.clear();
    for (const auto kind :
         {GameBufferMarkEnumType::DoubleExperienceTime, GameBufferMarkEnumType::DoubleGoldTime}) {
        // Does two things at once: it updates the display and tells whether that boost is still
        // running.
        if (boosts_->showTimeLeft(kind)) {
            running_.push_back(getGameBufferSpriteByGameBufferMarkEnumTypeOnShopMainLayer(kind));
        }
    }
}

void ShopMainLayer::updateGoldAndDiamondNumberOnGameShopMainLayer(unsigned /*lordshipPoints*/,
                                                                  unsigned gold,
                                                                  unsigned diamonds) {
    // Only gold and diamonds are shown in this layer, and the first argument is ignored.
    money_->updateGold(static_cast<int>(gold));
    money_->updateDiamond(static_cast<int>(diamonds));
}

void ShopMainLayer::updateCurrentVIPValueProgressBarOnShopMainLayer() {
    // If the tab was never opened, this can be left out, because opening it sets the VIP level.
    if (membership_) {
        membership_->updateCurrentVIPValueProgressBar();
    }
}

} // namespace grumbleton
