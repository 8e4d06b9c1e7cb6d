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
    input_->setColor(kBlack);
    input_->setTouchPriority(kPriority - 1);
    addNode(this, input_, {0.02F * winWidth(), 0.888F * winHeight()},
            {.anchor = Point{0, 0.5F}, .tag = kInputTag});

    sendButton_->setIsCanTouch(false);
    addChildAt(sendButton_, {0.26F * winWidth(), 0.89F * winHeight()});

    auto* list = MessageScrollView::create({500, 0.85F * winHeight()}, messages_);
    list->setDirection(ScrollDirection::Vertical);
    addChildAt(list, {15, 0});
}

void GameChatMessageSprite::registTouchSendChatSrtBtnEventListener(NodeCallback onSend) {
    sendButton_->setOnClick(std::move(onSend));
}

void GameChatMessageSprite::addChatMessage(std::string text) {
    messages_->addMessage(std::move(text));
}

} // namespace grumbleton
