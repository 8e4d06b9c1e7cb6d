/*
 * Builds a dialog that offers shields side by side and tracks which one is chosen. Each shield
 * button carries its shield's ID as its tag, which links a click to the offer and lets a chosen ID
 * find its button again. A click goes through the same setter that other code can call, which
 * moves the ring and updates the price on the buy button. Buying and closing are just reported
 * through the registered callbacks.
 */
#include "modes/threev3/Asynchronous3V3ShieldInfoLayer.h"

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/ModeTable.h"
#include "data/UnitTexts.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"

namespace grumbleton {
namespace {

// Of the 3v3 screens' texts.
constexpr int kTitle = 10;
constexpr int kDescription = 11;

constexpr Size kPanel{476, 317};
constexpr float kPanelScale = 1.3F;
/// Room for four shields on a row.
constexpr float kShieldScale = 0.8F;
/// The warning red, a shade darker, so that it reads on the parchment.
constexpr Color kWarningRed{178, 32, 32};
constexpr int kHoursZ = 1;
constexpr const char* kDiamondButton = "ui_button_shop_PopUpBox_buy_diamond.png";

const std::string& text(int index) {
    return languageText().getGameAsynchronous3V3InfoLayerContentTextInfo()[index];
}

// Looks the price up by ID each time, so the buy button needs nothing but the chosen ID.
std::string priceOf(std::uint16_t shieldID) {
    return formatText("%u", gameData()
                                .modes()
                                .getSingleGameAsynchronous3V3ShildInfoByShieldID(shieldID)
                                .getGameAsynchronous3V3ShildPrice());
}

} // namespace

bool Asynchronous3V3ShieldInfoLayer::onInitDialog() {
    const ArrayList<GameAsynchronous3V3ShildInfo>& offers =
        gameData().modes().getGameAsynchronous3V3ShildInfoArrayList();
    // With nothing on sale the dialog fails to initialise; this also guards the read of offers[0]
    // below.
    if (offers.empty()) {
        return false;
    }
    const NodeCallback close{this, &Asynchronous3V3ShieldInfoLayer::onCloseButtonClicked};
    NineSliceSprite* panel = addDialogPanel(kPanel, kPanelScale, close);
    panel->setPosition(winCenter());
    setOutsideTap(panel, close);

    const float middle = kPanel.width / 2;
    addTitle(text(kTitle), kPanel.height / 2 + 110, 26, {.scale = 2.1F, .width = 500});
    // Between the title's rule and the shields.
    addLabel(panel, text(kDescription), {middle, kPanel.height / 2 + 52},
             {.font = kFontBody,
              .scale = 23.0F / 28,
              .color = kWarningRed,
              .width = 400,
              .alignment = TextAlignment::Center,
              .fitHeight = 56})
        ->setLineBreakWithoutSpace(true);

    // Set before the buy button is made, because that button's first price is read from it.
    chosen_ = offers[0].getGameAsynchronous3V3ShildID();
    for (int index = 0; index < offers.count(); ++index) {
        const GameAsynchronous3V3ShildInfo& offer = offers[index];
        auto* button = ZoomInOutButtonSprite::create(offer.getGameAsynchronous3V3ShildImageName(),
                                                     getButtonPriority(), true, false);
        button->setScaleFactor(1);
        button->setScale(kShieldScale);
        button->setTag(offer.getGameAsynchronous3V3ShildID());
        button->setOnClick(
            {this, &Asynchronous3V3ShieldInfoLayer::onResponseShieldSpriteClickedEnd});
        // The buttons are drawn scaled, so the layout uses the scaled size. A shield 100 wide
        // takes 80: the first is centred at x = 105 and the second at 200, which leaves 15 between
        // them.
        const Size size = button->getContentSize() * kShieldScale;
        panel->addChildAt(button, {size.width + 25 + (size.width + 15) * static_cast<float>(index),
                                   size.height + 40});
        // The hours stand in the shield's bottom right corner, in front of the chosen
        // shield's ring, which would otherwise cover them.
        ExLabelBMFont* hours =
            addLabel(panel, shortTimeText(TimeUnit::Hours, offer.getGameAsynchronous3V3ShildTime()),
                     {}, {.font = kFontAmount, .z = kHoursZ});
        const Size label = hours->getContentSize();
        // Puts the label's bottom edge on the shield's bottom edge, and its right edge 3.2 (4 *
        // 0.8) inside the shield's right edge.
        hours->setPosition(button->getPosition() +
                           Point{size.width / 2 - label.width / 2 - 4 * kShieldScale,
                                 label.height / 2 - size.height / 2});
        // One ring serves all the shields. It is made on the first, which is the one chosen at the
        // start, and is moved afterwards.
        if (index == 0) {
            marker_ = addSprite(panel, "u_icon_magicacademy_timeselect.png", button->getPosition(),
                                {.scale = 1.18F * kShieldScale});
        }
    }

    buyButton_ =
        addFootButton(kDiamondButton, middle,
                      {priceOf(chosen_), kFontCaption, 1.8F, "ui_icon_hardcurrencybig.png"},
                      {this, [this] { report(onBuy_); }});
    buyButton_->setTag(kBuyButtonTag);
    return true;
}

// The ID is not checked against the offers: one without a button leaves the ring where it was, yet
// still becomes the chosen ID and is used for the price lookup. Choosing also makes the buy button
// touchable and coloured again, which undoes any greying set from outside.
void Asynchronous3V3ShieldInfoLayer::setGameAsynchronous3V3ShildID(std::uint16_t shieldID) {
    chosen_ = shieldID;
    NineSliceSprite* panel = getPanel();
    if (Node* button = panel ? panel->getChildByTag(shieldID) : nullptr; button && marker_) {
        marker_->setPosition(button->getPosition());
    }
    if (buyButton_) {
        buyButton_->getLabel()->setString(priceOf(shieldID));
        buyButton_->setIsCanTouch(true);
        buyButton_->setIsShowGray(false);
    }
}

void Asynchronous3V3ShieldInfoLayer::onResponseShieldSpriteClickedEnd(Node* button) {
    playSound(sounds::kSelection);
    // The tag was set from a 16-bit shield ID, so the cast back loses nothing.
    setGameAsynchronous3V3ShildID(static_cast<std::uint16_t>(button->getTag()));
}

} // namespace grumbleton
