/*
 * Builds the two purchase dialogs of the special cards, one for a card and one for card uses. Both
 * take their frame and buttons from SpecialCardDialog, and a button's tag carries the amount it
 * stands for. A press goes through choose(), which stores that amount in count_ and then reports
 * to the buy callback; closing is reported through the other callback. The uses dialog has a third
 * offer, a free refill, whose state is checked again every second.
 */
#include "meta/shop/cards/SpecialCardDialogs.h"

#include <fmt/format.h>

#include "base/Format.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/ModePrices.h"
#include "data/ModeTable.h"
#include "foundation/Build.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "widgets/GameCurrencySprite.h"
#include "widgets/GameSpecifiedCardUseTimesSprite.h"

namespace grumbleton {
namespace {

enum Text { kUsesTitleText = 92, kFreeText = 94, kNextRefillText = 95, kRefillReadyText = 96 };
constexpr int kCardTitleText = 7;

// Both dialogs offer these amounts and set one column for each, starting from an x that suits
// exactly two entries. A change here needs the starting positions changed too.
constexpr std::uint16_t kCounts[] = {1, 10};
constexpr float kOfferLift = 40;

const std::string& text(Text index) {
    return languageText().getMainMenuLayerLabelInfo()[index];
}

} // namespace

// The price for one use comes from the level clock settings; the count is applied by the shared
// pricing function and not multiplied here, unlike the card price below.
std::uint32_t priceOfUses(std::uint16_t count) {
    return specialCardUsesPrice(
        gameData().modes().getLevelClockInfo()->getSpecifiedCardUseTimesDiamondPrice(), count);
}

Node* SpecialCardDialog::addFrame(std::string_view picture, Size size, float scale) {
    Node* panel =
        addDialogPanel(size, scale, {this, &SpecialCardDialog::onCloseButtonClicked}, picture);
    // A tap outside the panel closes the dialog as the close button does, but without the button
    // sound.
    setOutsideTap(panel, {this, [this] { report(onClose_); }});
    return panel;
}

ClickableButtonSprite* SpecialCardDialog::addOfferButton(std::uint16_t count,
                                                         const ClickableButtonLabelStyle& style,
                                                         float x, float lift) {
    ClickableButtonSprite* button = addFootButton("ui_button_shop_PopUpBox_buy_diamond.png", x,
                                                  style, {this, &SpecialCardDialog::choose}, lift);
    // The tag is how choose() learns which offer was pressed, so it must be the amount itself, or
    // kFreeRefill for the free offer.
    button->setTag(count);
    return button;
}

void SpecialCardDialog::addPricedButton(std::uint16_t count, std::uint32_t diamonds, float x,
                                        float lift) {
    addOfferButton(count, {.text = fmt::format("{}", diamonds), .scale = 2, .icon = kDiamondIcon},
                   x, lift);
}

void SpecialCardDialog::choose(Node* button) {
    playSound(sounds::kButton);
    // Stored before the report, so that the callback can already read the chosen amount from the
    // dialog.
    count_ = static_cast<std::uint16_t>(button->getTag());
    report(onBuy_);
}

void SpecialCardDialog::onCloseButtonClicked() {
    playSound(sounds::kButton);
    report(onClose_);
}

GameSpecifiedCardPurchaseLayer::GameSpecifiedCardPurchaseLayer(const SpecialCardInfo& card) {
    Node* panel = addFrame("ui_frame_secondpopup_03.png", {500, 330}, 1.2F);
    addTitle(languageText().getGameEnergyPurchaseLayerTextInfo()[kCardTitleText] +
                 card.getSpecialCardName(),
             panel->getHeight() - 58, 25,
             {.font = kFontBody, .scale = 1.2143F, .color = kInkColor});

    constexpr float kSpacing = 220;
    // Sets the two columns evenly about the middle: on a panel 500 wide they stand at 140 and 360,
    // each 110 from the centre.
    float x = (panel->getWidth() - kSpacing) / 2;
    for (const std::uint16_t count : kCounts) {
        const Node* picture =
            addSprite(panel, fmt::format("ui_icon_cardscheat_{}.png", card.getSpecialCardID()),
                      {x, 172}, {.scale = 1.7F});
        // The bounding box includes the picture's scale, so the label follows the lower edge as it
        // is drawn.
        addLabel(panel, fmt::format("+{}", count), {x, picture->getBoundingBox().minY() + 4},
                 {.font = kFontAmount, .scale = 1.2F});
        addPricedButton(count, count * card.getSpecialCardPrice(), x, 14);
        x += kSpacing;
    }
}

GameSpecifiedCardUseTimesPurchaseLayer::GameSpecifiedCardUseTimesPurchaseLayer() {
    Node* panel = addFrame("ui_bg_rpgai_paper.png", {780, 438}, 1);
    Sprite* ribbon = addSprite(panel, "ui_label_manual_heronamebg.png",
                               {panel->getWidth() / 2, panel->getHeight() - 22}, {.scale = 1.15F});
    // The label is a child of the ribbon and is scaled with it. Dividing by 1.15 cancels that, so
    // the text appears at 2.5.
    addLabel(ribbon, text(kUsesTitleText), ribbon->getContentCenter() + Point{0, 6},
             {.scale = 2.5F / 1.15F, .fitWidth = ribbon->getWidth() - 130});

    constexpr float kSpacing = 236;
    // Three columns this time: on a panel 780 wide the paid offers stand at 154 and 390, and the
    // loop leaves x at 626 for the free one.
    float x = panel->getWidth() / 2 - kSpacing;
    for (const std::uint16_t count : kCounts) {
        addLabel(panel, fmt::format("+{}", count), addOfferPanel(x),
                 {.font = kFontAmount, .scale = 1.5F});
        addPricedButton(count, priceOfUses(count), x, kOfferLift);
        x += kSpacing;
    }
    freeStatus_ = addLabel(
        panel, "", addOfferPanel(x),
        {.scale = 1.65F, .width = 196, .alignment = TextAlignment::Center, .fitHeight = 68});
    freeButton_ = addOfferButton(kFreeRefill, {.text = text(kFreeText), .scale = 2.25F, .icon = {}},
                                 x, kOfferLift);

    // The first update runs at once, as the status label is still empty and the timer would fill
    // it only a second later. Label and button must both exist before it.
    updateSpecifiedCardUseTimesInfoBySystemTime();
    schedule(&GameSpecifiedCardUseTimesPurchaseLayer::updateSpecifiedCardUseTimesInfoBySystemTime,
             1);
}

// Draws the back of one column and returns where its text belongs. Called as an argument of
// addLabel(), it runs before the label is added, so the text comes after its background.
Point GameSpecifiedCardUseTimesPurchaseLayer::addOfferPanel(float x) {
    addPanel(getPanel(), "ui_setting_bg01.png", {220, 320}, {x, 196});
    addSprite(getPanel(), "ui_icon_cheat_reciprocal.png", {x, 276}, {.scale = 2.65F});
    return {x, 172};
}

void GameSpecifiedCardUseTimesPurchaseLayer::updateSpecifiedCardUseTimesInfoBySystemTime() {
    updateCurrentFreeGotSpecifiedCardUseTimeBtnSpriteStatusInfo(awaitedFreeRefillHour());
}

// An hour means that the refill is still awaited: the button is grey and dead, and hour 9 is shown
// as "09:00", hour 15 as "15:00". No value means that it can be taken now.
void GameSpecifiedCardUseTimesPurchaseLayer::
    updateCurrentFreeGotSpecifiedCardUseTimeBtnSpriteStatusInfo(std::optional<int> nextHour) {
    freeButton_->setIsCanTouch(!nextHour);
    freeButton_->setIsShowGray(nextHour.has_value());
    if (nextHour) {
        // On the 24-hour clock, which every language of the game reads: an afternoon hour with
        // a "PM" after it would be wrong twice.
        freeStatus_->setString(
            formatText(text(kNextRefillText), fmt::format("{:02}:00", *nextHour)));
    } else {
        freeStatus_->setString(text(kRefillReadyText));
    }
}

} // namespace grumbleton
