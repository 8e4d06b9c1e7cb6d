/*
 * Puts the special-card button on a mode dialog and runs the screen behind it. The constructor
 * picks one of two states from the level clock flag: unlocked, where a click opens the screen, or
 * locked, where the button is chained and holding it shows a tip. Opening and leaving both pass
 * through a curtain whose callback does the real change, so the screen is shown and removed only
 * in those callbacks. The button, screen and tip are held by weak references, since the node tree
 * owns them.
 */
#include "meta/shop/cards/GameSpecifiedCardBtnInfoLayer.h"

#include <utility>

#include "base/Format.h"
#include "base/SettingsStore.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/ModeTable.h"
#include "data/StoryTable.h"
#include "foundation/Build.h"
#include "foundation/dialogs/DialogLayer.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "foundation/touch/LabelledButtons.h"
#include "meta/shop/cards/SpecialCardConfigLayer.h"
#include "widgets/GamePlayExplainLayer.h"
#include "widgets/GameUiTip.h"

namespace grumbleton {
namespace {

// The indices belong to different text tables: the label and the stars line are read from the main
// menu's, the tip's title and subtitle from one other table each.
enum Text { kTipTitleText = 5, kTipSubtitleText = 40, kLabelText = 53, kStarsText = 72 };
enum Z { kButtonZ = 2, kTipZ = 15 };

} // namespace

GameSpecifiedCardBtnInfoLayer::GameSpecifiedCardBtnInfoLayer(Point position, int priority,
                                                             std::string picture, float scale) {
    button_ = ZoomInOutPlusLabelButtonSprite::create(
        picture, languageText().getMainMenuLayerLabelInfo()[kLabelText], true, priority, true);
    button_->setLabelSpritePosition(1.6F, 0, -30);
    button_->allowLayout(engine::LayoutLicence::RunOut,
                         "its name is a caption across the button's lower rim");
    button_->getBtnBandageNumberSprite()->setScale(0.8F);
    addNode(this, button_.get(), position, {.scale = scale, .z = kButtonZ});

    // The flag is read once, at construction. A layer built while the feature is locked stays
    // locked until a new one is built.
    if (gameData().modes().getLevelClockInfo()->getGameSpecifiedCardBtnClockFlag()) {
        button_->registSubButtonClickDelegate({this, &GameSpecifiedCardBtnInfoLayer::openScreen});
        updateBadge();
    } else {
        chainUp();
    }
}

// Both callbacks are copied into the screen when it is created, so they must be registered before
// the button is pressed; a later change reaches only the next screen. The order here is money,
// then buy, the reverse of what the screen's constructor takes.
void GameSpecifiedCardBtnInfoLayer::registerGameSpecifiedCardBtnInfoLayerClickResponseDelegate(
    NodeCallback money, NodeCallback buy) {
    onMoney_ = std::move(money);
    onBuy_ = std::move(buy);
}

SpecialCardConfigLayer* GameSpecifiedCardBtnInfoLayer::getCurrentSpecialCardConfigLayer() const {
    return screen_;
}

ZoomInOutPlusLabelButtonSprite*
GameSpecifiedCardBtnInfoLayer::getSpecifiedCardInfoLookOverBtnSprite() const {
    return button_;
}

// Asks the card table afresh, because tapping a new card on the open screen changes that card's
// record.
void GameSpecifiedCardBtnInfoLayer::updateBadge() {
    button_->setBtnBandageNumberSpriteVisible(
        gameData().cards().judgeWhetherExistNewUnlockSpecifiedCard());
}

// Locked

void GameSpecifiedCardBtnInfoLayer::chainUp() {
    const Point middle = button_->getContentCenter();
    addSprite(button_.get(), "ui_mainmenu_modelock_chain01.png", middle, {.scale = 1.3F});
    addSprite(button_.get(), "ui_mainmenu_modelock_chain02.png", middle);
    addSprite(button_.get(), "ui_mainmenu_modelock.png", middle, {.scale = 1.3F});
    button_->setBtnBandageNumberSpriteVisible(false);
    button_->setHoldForTip({this, &GameSpecifiedCardBtnInfoLayer::showLockTip},
                           {this, &GameSpecifiedCardBtnInfoLayer::hideLockTip});
}

void GameSpecifiedCardBtnInfoLayer::showLockTip() {
    // Takes down an earlier tip first, so that two shows in a row cannot leave one behind that
    // lockTip_ no longer points to.
    hideLockTip();
    const GameManualLanguageTextInfo& texts = languageText();
    const StoryTable& story = gameData().story();
    std::string advice;
    // Each line ends with a break, the last one too: "A" and "B" become "A\nB\n".
    for (const std::string& line : texts.getGameSpecifiedCardBtnClockTipTxt()) {
        advice += line + "\n";
    }
    const unsigned won = story.starCount(GameType::Story);
    const unsigned needed =
        story.getSpecifiedGameModeNeedRPGStarNumber(RPGUnlockGameModeEnum::SpecialCards);
    ShowTipInfo row(formatText(texts.getMainMenuLayerLabelInfo()[kStarsText], won, needed), advice,
                    "ui_icon_star_on.png");
    row.setTitleColor({255, 216, 0});
    row.setSubtitleTitle(texts.getGameAcademyHeroPracticeLayerTextInfo()[kTipSubtitleText]);
    row.setIcoScale(2.2F);
    // The window's origin is converted into this layer's space, so the tip is placed against the
    // window wherever the layer stands.
    lockTip_ = addChildAt(
        GameUiTip::createCustomizeTip(
            texts.getGameAsynchronous3V3InfoLayerContentTextInfo()[kTipTitleText], "", {row}),
        convertToNodeSpace({0, 0}), kTipZ);
}

void GameSpecifiedCardBtnInfoLayer::hideLockTip() {
    removeAndForget(lockTip_);
}

// Unlocked

void GameSpecifiedCardBtnInfoLayer::openScreen() {
    // screen_ stays set until the closing curtain has called back, so a press during the closing
    // does not open a second screen either. The check comes before the sound, which keeps such a
    // press silent.
    if (screen_) {
        return;
    }
    playSound(sounds::kButton);
    screen_ = SpecialCardConfigLayer::create(onBuy_, onMoney_);
    screen_->registerSpecifiedCardConfigLayerReturnBtnClickDelegate(
        {this, &GameSpecifiedCardBtnInfoLayer::leaveScreen});
    // Hidden until the curtain calls revealScreen(), otherwise the screen would pop up before the
    // curtain had covered the change.
    screen_->setVisible(false);
    addChildAt(screen_.get(), convertToNodeSpace({0, 0}), kPopupZ);
    dropCurtain(this, {this, &GameSpecifiedCardBtnInfoLayer::revealScreen})
        ->setPosition(screen_->getPosition());
}

void GameSpecifiedCardBtnInfoLayer::revealScreen(Node* curtain) {
    screen_->setVisible(true);
    // The explanation opens by itself as long as its seen flag is not set; this code only reads
    // the flag.
    if (!SettingsStore::shared().getBoolForKey(
            GamePlayExplainLayer::seenKey(PVPModeSelectRoomType::None))) {
        screen_->showGamePlayExplainLayerWithSpecialCardConfigLayer();
    }
    curtain->removeFromParent();
}

void GameSpecifiedCardBtnInfoLayer::leaveScreen() {
    playSound(sounds::kButton);
    dropCurtain(
        this,
        {this, &GameSpecifiedCardBtnInfoLayer::exitSpecialCardConfigLayerPlayAnimitionCallBack})
        ->setPosition(screen_->getPosition());
}

// The screen is removed before onScreenClosed_ runs, so a listener that asks for the current
// screen finds none, and the badge is already up to date.
void GameSpecifiedCardBtnInfoLayer::exitSpecialCardConfigLayerPlayAnimitionCallBack(Node* curtain) {
    updateBadge();
    removeAndForget(screen_);
    curtain->removeFromParent();
    onScreenClosed_();
}

} // namespace grumbleton
