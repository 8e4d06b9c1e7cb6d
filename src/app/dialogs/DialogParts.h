#pragma once

#include <string_view>

#include "foundation/Build.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/touch/ClickableButtonSprite.h"

// What the announcement and the nickname dialog have in common.

namespace grumbleton {

/// Between the confirm button's caption and its rim, on each side.
constexpr float kConfirmCaptionMargin = 12;

/// The green button on its plate, a longer caption shrunk to it, centred `gap` above the bottom of
/// the panel.
inline void addConfirmButton(Node* panel, float gap, std::string_view text, int priority,
                             NodeCallback onClick) {
    Sprite* plate = addSprite(panel, "ui_button_shop_bg01.png", {});
    plate->setPosition(panel->getWidth() / 2, gap + plate->getHeight() / 2);
    auto* button = ClickableButtonSprite::create(
        "ui_button_shop_PopUpBox_buy_gold.png",
        ClickableButtonLabelStyle{.text = std::string(text), .scale = 1.7F}, "", priority, true,
        true);
    button->setOnClick(std::move(onClick));
    button->getLabel()->shrinkToFit(button->getWidth() - 2 * kConfirmCaptionMargin);
    plate->addChildAt(button, plate->getContentCenter());
}

/// Shrinks a dialog away and removes it. It takes no more touches meanwhile.
inline void shrinkAway(Node* dialog) {
    playSound(sounds::kCloseWindow);
    addTouchBlocker(dialog, kClosingBlockerPriority);
    dialog->runAction(sequence(scaleTo(0.15F, 0.01F), delay(0.05F), removeSelf()));
}

} // namespace grumbleton
