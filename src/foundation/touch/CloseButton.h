#pragma once

#include "foundation/touch/LabelledButtons.h"

namespace grumbleton {

/// The close button of the large dialogs: a frame that lights up, holding a cross that grows under
/// the finger. The frame takes the given priority and the cross one less. Returns the frame.
inline GameBtnSpriteEffect* createFramedCloseButton(int priority, NodeCallback onClick) {
    auto* frame =
        GameBtnSpriteEffect::create("ui_button_close_frame.png", "", false, priority, true);
    frame->setScaleFactor(1);
    auto* cross = ZoomInOutPlusLabelButtonSprite::create("ui_button_close_normal.png", "", false,
                                                         priority - 1, false);
    cross->setScaleFactor(1.1F);
    cross->registSubButtonClickDelegate(std::move(onClick));
    frame->addChildAt(cross, frame->getContentCenter());
    return frame;
}

} // namespace grumbleton
