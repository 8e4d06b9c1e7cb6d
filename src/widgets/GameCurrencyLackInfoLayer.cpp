/*
 * Builds a dialog that says which currency has run short and passes the player's choice on to
 * callbacks. The pictures and texts are chosen once, while the dialog is built, from the currency
 * type of the stored price. A press on the shop button, a press on the close button or a touch
 * outside the panel ends in one of two delegates, which the owner registers separately.
 */
#include "widgets/GameCurrencyLackInfoLayer.h"

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "widgets/GameCurrencySprite.h"

namespace grumbleton {
namespace {

// Pictures and text numbers for one currency; the numbers index the shop layer's text list.
struct Wording {
    const char* icon;
    const char* button;
    int titleText;
    int bodyText;
    int buttonText;
};

constexpr Wording kDiamondWording{kDiamondIcon, "ui_button_shop_PopUpBox_buy_diamond.png", 38, 40,
                                  42};
constexpr Wording kGoldWording{kGoldIcon, "ui_button_shop_PopUpBox_buy_gold.png", 37, 39, 41};

} // namespace

bool GameCurrencyLackInfoLayer::onInitDialog() {
    const Wording& wording = PurchasePriceInfo_.currencyType == GameRewardType::Diamonds
                                 ? kDiamondWording
                                 : kGoldWording;
    const TextList& texts = languageText().getShopMainLayerTextContentInfo();
    Node* panel = addDialogPanel(
        kPanelSize, 1.2F,
        {this, &GameCurrencyLackInfoLayer::onResponseGameCurrencyLackInfoLayerCloseButtonClicked});
    const Point middle = panel->getContentCenter();
    addTitle(texts[wording.titleText], middle.y + 65, 32,
             {.font = kFontBody, .scale = 1.2143F, .color = kInkColor});

    const Node* icon = addSprite(panel, wording.icon, {100, middle.y - 16}, {.scale = 1.65F});
    // The text takes what the icon leaves: it starts 12 past the icon's right edge and ends 36
    // before the panel's. An icon edge at 160 in a panel of 500 gives a start of 172 and a width
    // of 292.
    const float left = icon->getBoundingBox().maxX() + 12;
    addLabel(panel, texts[wording.bodyText], {left, icon->getPositionY()},
             {.font = kFontBody,
              .scale = 1.0714F,
              .color = kInkColor,
              .anchor = kAnchorLeft,
              .width = panel->getWidth() - 36 - left,
              .fitHeight = 84})
        ->setLineBreakWithoutSpace(true);

    okButton_ = addFootButton(wording.button, middle.x,
                              {.text = texts[wording.buttonText], .scale = 1.9F, .icon = {}},
                              {this, &GameCurrencyLackInfoLayer::onClickedOKButtonEnd});
    setMarkCurrentLayerWhetherCanClickBlankAreaCloseFlag(true);
    return true;
}

void GameCurrencyLackInfoLayer::registerGameCurrencyLackInfoLayerBtnClickedDelegate(
    NodeCallback ok, NodeCallback close) {
    onOk_ = std::move(ok);
    onClose_ = std::move(close);
}

void GameCurrencyLackInfoLayer::setMarkCurrentLayerWhetherCanClickBlankAreaCloseFlag(bool closes) {
    // The delegate is read at the moment of the touch, so one registered after this call is still
    // used.
    setOutsideTap(closes ? getPanel() : nullptr, {this, [this] { report(onClose_); }});
}

void GameCurrencyLackInfoLayer::onClickedOKButtonEnd() {
    // Touch goes off before the report, so that a second press cannot reach `onOk_`.
    okButton_->setIsCanTouch(false);
    playSound(sounds::kButton);
    report(onOk_);
}

void GameCurrencyLackInfoLayer::onResponseGameCurrencyLackInfoLayerCloseButtonClicked() {
    playSound(sounds::kButton);
    report(onClose_);
}

} // namespace grumbleton
