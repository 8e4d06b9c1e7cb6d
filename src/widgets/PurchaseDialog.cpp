/*
 * Builds the panel, title and foot buttons of a dialog and passes its callbacks on.
 * `addDialogPanel` has to come first, because the other parts are added to the panel it stores,
 * and the title is placed by that panel's width.
 */
#include "widgets/PurchaseDialog.h"

#include "foundation/touch/LabelledButtons.h"

namespace grumbleton {
namespace {

constexpr int kButtonZ = 15;

} // namespace

NineSliceSprite* PurchaseDialog::addDialogPanel(Size size, float scale, NodeCallback onCloseButton,
                                                std::string_view picture) {
    panel_ =
        addPanel(this, picture, size, {winWidth() / 2, 410}, {.scale = scale, .tag = kPanelTag});
    auto* close = GameBtnSpriteEffect::create("ui_button_close_normal01.png", "", false,
                                              getButtonPriority(), true);
    close->registSubButtonClickDelegate(std::move(onCloseButton));
    // On a panel of 500 by 280, a close button of 60 by 60 is put at 464, 244.
    panel_->addChildAt(close, {size.width + 12 - close->getWidth() * 0.8F,
                               size.height + 12 - close->getHeight() * 0.8F});
    return panel_.get();
}

void PurchaseDialog::addTitle(std::string_view text, float y, float ruleDrop,
                              LabelOptions options) {
    const float x = panel_->getWidth() / 2;
    // Replaces any width the caller set: a panel 500 wide leaves the title 360.
    options.fitWidth = panel_->getWidth() - 140;
    addLabel(panel_.get(), text, {x, y}, options);
    addSprite(panel_.get(), "ui_label_line.png", {x, y - ruleDrop}, {.scale = 0.65F});
}

ClickableButtonSprite* PurchaseDialog::addFootButton(std::string_view picture, float x,
                                                     const ClickableButtonLabelStyle& style,
                                                     NodeCallback onClick, float lift) {
    Sprite* socket = Sprite::create("ui_button_shop_bg01.png");
    // Half the socket's height is added so that its lower edge, not its middle, stays 10 plus
    // `lift` above the foot.
    panel_->addChildAt(socket, {x, 10 + lift + socket->getHeight() / 2});
    auto* button =
        ClickableButtonSprite::create(picture, style, picture, getButtonPriority(), true, true);
    button->setOnClick(std::move(onClick));
    // Without an icon the label may fill the button but for 24. With one, a label centred at 110
    // and at most 96 wide spans 62 to 158, which keeps it to the right of the icon's middle at 36.
    if (style.icon.empty()) {
        button->getLabel()->shrinkToFit(button->getWidth() - 24);
    } else {
        button->setImageScale(1);
        button->setImagePosition(36, button->getHeight() / 2);
        button->setLabelPosition(110, button->getHeight() / 2);
        button->getLabel()->shrinkToFit(96);
    }
    // The caller gets the button, not the socket that holds it.
    return socket->addChildAt(button, socket->getContentCenter(), kButtonZ);
}

void PurchaseDialog::report(const NodeCallback& callback) {
    if (!isClosing()) {
        callback(this);
    }
}

} // namespace grumbleton
