/*
 * Builds the dialog that asks before a slot is opened, upgraded or finished for a price. After
 * initialisation makes the panel, one of the three show methods fills it: title and explanation
 * first, because they may resize the panel, then the duration or time left, and the buy button
 * with its price. Each show method adds nodes without removing earlier ones, so one call per
 * dialog is expected. Buying and closing only raise the registered callbacks, with the dialog
 * itself as the sender.
 */
#include "modes/academy/GameAcademyConfirmLayerLayer.h"

#include "base/Format.h"
#include "data/AcademyTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/ModePrices.h"
#include "foundation/Build.h"
#include "foundation/labels/ColorLabelBMFont.h"
#include "foundation/touch/LabelledButtons.h"
#include "modes/academy/AcademyTexts.h"
#include "modes/academy/GameAcademyHeroSlotSprite.h"
#include "modes/academy/HoursTag.h"

namespace grumbleton {
namespace {

// Entries of the academy's texts.
constexpr int kFinishNowTitleText = 2;
constexpr int kTimeLeftText = 3;
constexpr int kFinishNowText = 12;
constexpr int kUpgradeTitleText = 13;
constexpr int kUpgradeText = 14;
constexpr int kOpenTitleText = 15;
constexpr int kOpenText = 16;

constexpr float kTextScale = 0.93F;
constexpr float kTextWidth = 400;
constexpr float kLowestPanel = 300;

std::uint8_t durationAt(std::size_t index) {
    const ArrayList<std::uint8_t>& lengths =
        gameData().academy().getGameAcademyHeroPracticeDurationTimeArrayList();
    // An index past the end of the list gives 0 hours instead of reading outside it.
    return lengths.hasIndex(index) ? lengths.at(index) : 0;
}

const char* currencyIcon(GameRewardType currency) {
    return currency == GameRewardType::Gold ? "ui_icon_softcurrencybig.png"
                                            : "ui_icon_hardcurrencybig.png";
}

} // namespace

bool GameAcademyConfirmLayerLayer::onInitDialog() {
    panel_ = addPanel(this, "ui_frame_secondpopup_03.png", kPanelSize, winCenter(),
                      {.scale = kPanelScale});
    return true;
}

void GameAcademyConfirmLayerLayer::createGapLineAndCloseButton() {
    NineSliceSprite* panel = panel_.get();
    const Size size = panel->getContentSize();
    addSprite(panel, "ui_label_line.png", {size.width / 2, size.height - 76}, {.scale = 0.73F});
    auto* close = GameBtnSpriteEffect::create("ui_button_close_normal01.png", "", false,
                                              kButtonPriority, true);
    close->setScaleFactor(1.1F);
    close->setOnClick({this, [this](Node*) { this->close(); }});
    addNode(panel, close, {size.width - 50, size.height - 40}, {.z = 1});
}

float GameAcademyConfirmLayerLayer::addTitleAndExplanation(const std::string& title,
                                                           const std::string& explanation,
                                                           bool fitsPanel) {
    NineSliceSprite* panel = panel_.get();
    // The text is made before it has a place, because its wrapped height decides the panel's
    // height and everything positioned from that.
    ColorLabelBMFont* text = addColorLabel(panel, explanation, {},
                                           {.font = kFontBody,
                                            .scale = kTextScale,
                                            .color = {0, 0, 0},
                                            .anchor = {0, 1},
                                            .width = kTextWidth});
    const float textHeight = text->getHeight();
    // Only a long text changes the panel. A height of 55 makes exactly 300 and changes nothing; a
    // height of 100 makes 345, and the panel becomes 250 + 93 = 343 high.
    if (fitsPanel && textHeight + 245 > kLowestPanel) {
        panel->setContentSize({kPanelSize.width, 250 + kTextScale * textHeight});
    }
    // The line and the close button hang from the panel's top edge, so they must wait until its
    // height is final.
    createGapLineAndCloseButton();
    const Size size = panel->getContentSize();
    const float titleY = size.height - 50;
    addLabel(panel, title, {size.width / 2, titleY}, {.scale = 2.2F, .fitWidth = 380});
    const float drop = fitsPanel ? textHeight / 2 : textHeight * kTextScale / 2;
    // The anchor is the text's top left corner. With a panel 343 high and a text height of 100,
    // the title is at 293, the text's top at 228 and the returned bottom at 135.
    text->setPosition({size.width / 2 - 204, titleY - drop - 15});
    return text->getPositionY() - textHeight * kTextScale;
}

void GameAcademyConfirmLayerLayer::addDuration(std::uint8_t hours) {
    NineSliceSprite* panel = panel_.get();
    const HeroPracticeDurationSignalInfo label =
        gameData().academy().getSingleHeroPracticeDurationSignalInfoBySpecifiedHeroPracticeTime(
            hours);
    Sprite* picture = addSprite(panel, label.HeroPracticeDurationValueImageName,
                                {panel->getWidth() / 2 - 2, 105});
    // The tag and the arrow are children of the picture, so they use its coordinates and move with
    // it.
    addHoursTag(picture, hours, 0.78F);
    addSprite(picture, "u_icon_upgradearrows.png", picture->getContentCenter(), {.z = 3});
}

// Returns the button so that each caller can add its own price layout in the button's coordinates.
Node* GameAcademyConfirmLayerLayer::addBuyButton() {
    auto* button = GameBtnSpriteEffect::create("ui_button_shop_PopUpBox_buy_diamond.png", "", false,
                                               kButtonPriority, true);
    button->setOnClick({this, &GameAcademyConfirmLayerLayer::responseClickBuyButtonEvent});
    return addNode(panel_.get(), button, {panel_->getWidth() / 2 - 2, 38});
}

void GameAcademyConfirmLayerLayer::createConfirmLayerUI(GameRewardType currency,
                                                        std::uint16_t price) {
    Node* button = addBuyButton();
    const float middle = button->getHeight() / 2;
    // The icon has a fixed place and the price starts 6 to the right of its edge, so a longer
    // price grows to the right.
    Sprite* icon = addSprite(button, currencyIcon(currency), {button->getWidth() / 4, middle});
    addLabel(button, formatText("%d", price),
             {icon->getPositionX() + icon->getWidth() / 2 + 6, middle},
             {.font = kFontAmount, .scale = 1.15F, .anchor = {0, 0.5F}});
}

void GameAcademyConfirmLayerLayer::showUnlockHeroRoomConfirmLayer(GameRewardType /*currency*/,
                                                                  float price,
                                                                  std::uint8_t durationIndex) {
    const std::uint8_t hours = durationAt(durationIndex);
    addTitleAndExplanation(academyText(kOpenTitleText), formatText(academyText(kOpenText), hours),
                           true);
    addDuration(hours);
    Node* button = addBuyButton();
    const float middle = button->getHeight() / 2;
    // Anchored at its right edge, so a longer price grows left towards the icon.
    addColorLabel(button, formatText("%.0f", price), {button->getWidth() - 20, middle},
                  {.font = kFontAmount, .anchor = {1, 0.5F}});
    addSprite(button, "ui_icon_hardcurrencybig.png",
              {button->getWidth() * button->getScale() / 2 - 35, middle});
}

void GameAcademyConfirmLayerLayer::showUpgradeHeroRoomConfirmLayer(GameRewardType currency,
                                                                   std::uint16_t price,
                                                                   std::uint8_t slotLevel) {
    // The level is used directly as a zero-based index, so a slot of level 2 shows the third
    // length in the list.
    const std::uint8_t hours = durationAt(slotLevel);
    addTitleAndExplanation(academyText(kUpgradeTitleText),
                           formatText(academyText(kUpgradeText), hours), true);
    addDuration(hours);
    createConfirmLayerUI(currency, price);
}

void GameAcademyConfirmLayerLayer::showCompletionConfirmLayer(GameRewardType /*currency*/,
                                                              std::uint16_t /*price*/,
                                                              std::uint32_t secondsLeft) {
    // This panel keeps its initial size however long the explanation is, since the time below is
    // placed from the panel's middle.
    addTitleAndExplanation(academyText(kFinishNowTitleText), academyText(kFinishNowText), false);
    NineSliceSprite* panel = panel_.get();
    ExLabelBMFont* time =
        addLabel(panel, formatText(academyText(kTimeLeftText), "   " + academyClock(secondsLeft)),
                 {}, {.font = kFontBody, .scale = 1.1786F, .color = {255, 0, 0}, .fitWidth = 420});
    // The label's own height is needed here, so it is placed after it is made. In a panel 300
    // high, a label 40 high is centred at about 86.
    time->setPosition(
        {panel->getWidth() / 2, panel->getHeight() / 2 - time->getHeight() * 1.1786F / 2 - 40});
    // The price passed in is ignored. This is the same calculation as AcademyState::finishPrice(),
    // so the two agree for the same seconds.
    const SingleRewardInfo cost =
        getQuickCompleteNeedCurrencyTypeAndValueBySurplusTime(secondsLeft);
    createConfirmLayerUI(cost.currencyType, cost.currencyValue);
}

void GameAcademyConfirmLayerLayer::responseClickBuyButtonEvent(Node* /*sender*/) {
    playSound(sounds::kButton);
    // The dialog does not close itself after buying; that is left to the callback.
    if (buy_) {
        buy_(this);
    }
}

void GameAcademyConfirmLayerLayer::close() {
    if (close_) {
        close_(this);
    }
}

bool GameAcademyConfirmLayerLayer::onTouchBegan(const Touch& touch) {
    // The base class decides first whether the touch belongs to this dialog; one that it declines
    // can never close it.
    const bool taken = DialogLayer::onTouchBegan(touch);
    if (!taken || !panel_) {
        return taken;
    }
    const Size size = panel_->getContentSize();
    const Point centre = panel_->getPosition();
    const Rect inside{centre.x - size.width / 2, centre.y - size.height / 2, size.width,
                      size.height};
    // The answer is a local value fixed before close() runs, so a tap that closes the dialog still
    // counts as taken, and the callback may remove the dialog.
    if (takeOutsideTouch(touch, inside)) {
        close();
    }
    return taken;
}

} // namespace grumbleton
