#pragma once

#include "foundation/dialogs/DialogLayer.h"

namespace grumbleton {

/// A small popup with a task's three difficulties. It only reports; its owner closes it.
class RPGNextTaskDifficultySelectLayer : public DialogLayer {
public:
    CREATABLE(RPGNextTaskDifficultySelectLayer);
    RPGNextTaskDifficultySelectLayer(int stage, int task);
    bool init() override;

    /// `chosen` is passed the button, whose tag is the difficulty, and `close` the popup.
    void registerTouchEventOnRPGNextTaskDifficultySelectLayer(NodeCallback chosen,
                                                              NodeCallback close);

private:
    void addDifficultyButtons(Node* frame);
    void onResponseCurrentTaskDifferentDifficultyClickedEnd(Node* button);
    void onResponseCurrentTaskDifferentDifficultyClickedCloseBtnSpriteEnd();

    int stage_;
    int task_;
    NodeCallback chosen_;
    NodeCallback close_;
};

} // namespace grumbleton
