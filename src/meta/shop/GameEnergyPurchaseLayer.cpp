/*
 * Builds a dialog that sells missing energy points for diamonds, or offers a plain OK when none
 * are missing. The constructor picks one of the two layouts from the number of missing points.
 * Each tap is reported through a callback, and a buy button first records its offer so that the
 * owner can ask the dialog what was bought.
 */
#include "meta/shop/GameEnergyPurchaseLayer.h"

#include <fmt/format.h>

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "foundation/Build.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "widgets/GameCurrencySprite.h"

namespace grumbleton {
namespace {

enum Text { kMissingText = 0, kFullText = 1 };

constexpr const char* kButtonPicture = "ui_button_shop_PopUpBox_buy_gold.png";
constexpr std::int64_t kDiamondsPerPoint = 3;
constexpr float kLift = 14;

} // namespace

GameEnergyPurchaseLayer::GameEnergyPurchaseLayer(std::uint32_t missingPoints)
    : PurchaseDialog(kPopupPriority), missing_(missingPoints) {
    // The callbacks are registered after construction, so the lambdas read the members at the time
    // of the tap. The close button answers with a sound, while a touch outside reports the same
    // callback silently.
    Node* panel = addDialogPanel(kPanelSize, 1.2F, {this, [this] { answer(onClose_); }});
    setOutsideTap(panel, {this, [this] { report(onClose_); }});
    const float middle = panel->getWidth() / 2;
    const TextList& texts = languageText().getGameEnergyPurchaseLayerTextInfo();
    addLabel(panel, texts[missing_ > 0 ? kMissingText : kFullText],
             {middle, missing_ > 0 ? 218.0F : 170.0F},
             {.font = kFontBody,
              .color = kInkColor,
              .width = 380,
              .alignment = TextAlignment::Center,
              .fitHeight = 64});
    if (missing_ > 0) {
        addOffer(Offer::Single, middle - 110);
        addOffer(Offer::All, middle + 110);
    } else {
        addFootButton(kButtonPicture, middle, {.text = "OK", .scale = 1.9F, .icon = {}},
                      {this, [this] { answer(onQuickEnter_); }}, kLift);
    }
}

void GameEnergyPurchaseLayer::addOffer(Offer offer, float x) {
    // With four points missing, Single costs 1 * 3 = 3 diamonds and All costs 4 * 3 = 12. The
    // 64-bit factor makes the product 64-bit, so a large count cannot overflow it.
    const std::int64_t price = pointsOf(offer) * kDiamondsPerPoint;
    addSprite(getPanel(), "ui_icon_eng.png", {x - 26, 136});
    addLabel(getPanel(), fmt::format("+{}", pointsOf(offer)), {x + 12, 136},
             {.font = kFontAmount, .scale = 1.3F, .anchor = kAnchorLeft});
    const auto buy = [this, offer] {
        // This must come before the callback, which gets just the dialog and learns the type and
        // the count from offer_.
        offer_ = offer;
        answer(onBuy_);
    };
    ClickableButtonSprite* button = addFootButton(
        kButtonPicture, x, {.text = fmt::format("{}", price), .scale = 2, .icon = kDiamondIcon},
        {this, buy}, kLift);
    // Judged once, while the dialog is built. A price equal to the balance is still affordable:
    // with 12 diamonds an All offer of four points can be bought, with 11 it is grey and takes no
    // touch.
    const bool affordable = price <= playerInfo().getDiamond();
    button->setIsCanTouch(affordable);
    button->setIsShowGray(!affordable);
}

void GameEnergyPurchaseLayer::answer(const NodeCallback& callback) {
    playSound(sounds::kCloseWindow);
    report(callback);
}

} // namespace grumbleton
