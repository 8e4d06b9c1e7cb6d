#pragma once

#include <string>
#include <string_view>

#include "foundation/touch/LabelledButtons.h"

namespace grumbleton {

class CursorTextField;
class MessageLayer;

/// The room's chat box: an input field, a send button and the messages so far. It swallows the
/// touches that land on it.
class GameChatMessageSprite : public TouchSprite {
public:
    CREATABLE(GameChatMessageSprite);
    explicit GameChatMessageSprite(std::string_view picture);

    void registTouchSendChatSrtBtnEventListener(NodeCallback onSend);
    void addChatMessage(std::string text);

    CursorTextField* getInputField() const { return input_; }
    /// It takes no touches until the owner enables it.
    TouchSprite* getSendButton() const { return sendButton_; }

private:
    CursorTextField* input_;
    ZoomInOutPlusLabelButtonSprite* sendButton_;
    MessageLayer* messages_;
    ScrollView* list_ = nullptr;
};

} // namespace grumbleton
