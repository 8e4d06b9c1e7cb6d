#include "widgets/chat/GameChatMessageSprite.h"

#include "foundation/Build.h"
#include "foundation/labels/CursorTextField.h"
#include "foundation/labels/MessageLayer.h"
#include "foundation/scroll/ExtScrollView.h"

namespace grumbleton {
namespace {

constexpr int kPriority = -120;
constexpr int kInputTag = 2701;

} // namespace

GameChatMessageSprite::GameChatMessageSprite(std::string_view picture)
    : TouchSprite(picture, kPriority, true),
      input_(CursorTextField::textFieldWithPlaceHolder("", "Thonburi", 20)),
      sendButton_(ZoomInOutPlusLabelButtonSprite::create("ui_button_addplayer_normal.png", "",
                                                         false, kPriority - 1, true)),
      messages_(MessageLayer::create()) {
    // Everything is placed in the box's own size, which is much smaller than the window: the
    // input along its top, the send button at its right end, the messages in the rest.
    const Size box = getContentSize();
    constexpr float kMargin = 24;
    input_->setColor(kBlack);
    input_->setTouchPriority(kPriority - 1);
    addNode(this, input_, {0.02F * box.width + kMargin, 0.888F * box.height},
            {.anchor = Point{0, 0.5F}, .tag = kInputTag});

    sendButton_->setIsCanTouch(false);
    addChildAt(sendButton_,
               {box.width - kMargin - sendButton_->getWidth() / 2, 0.89F * box.height});

    const Size listSize{box.width - 2 * kMargin,
                        0.89F * box.height - sendButton_->getHeight() / 2 - 2 * kMargin};
    messages_->setContentSize(listSize);
    // The box is parchment: its messages are written in ink.
    messages_->setTextColor(kInkColor);
    list_ = MessageScrollView::create(listSize, messages_);
    list_->setDirection(ScrollDirection::Vertical);
    addChildAt(list_, {kMargin, kMargin});
}

void GameChatMessageSprite::registTouchSendChatSrtBtnEventListener(NodeCallback onSend) {
    sendButton_->setOnClick(std::move(onSend));
}

void GameChatMessageSprite::addChatMessage(std::string text) {
    messages_->addMessage(std::move(text));
    // The list stacks its messages upwards from its foot: the newest stands at the view's top.
    const float stacked = messages_->getHeight() - list_->getViewSize().height;
    list_->setContentOffset({0, list_->getViewSize().height - stacked});
}

} // namespace grumbleton
