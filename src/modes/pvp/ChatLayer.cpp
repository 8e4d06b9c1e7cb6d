#include "modes/pvp/ChatLayer.h"

#include <algorithm>

#include "base/Log.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "foundation/Build.h"
#include "foundation/scroll/VerticalScrollView.h"

namespace grumbleton {
namespace {

constexpr float kBoxHeight = 50;
constexpr int kListPriority = -130;
constexpr const char* kSender = "ORBELD";
/// A click of the send button this soon after editing ended belongs to the same touch.
constexpr float kReturnWindow = 1;
constexpr Color kSenderColor{255, 127, 0};
constexpr Color kBubbleBlue{0, 0, 255};
/// Around the black words on their slip of paper inside the bubble.
constexpr float kSlipMargin = 4;

} // namespace

// The bubbles

ChatMessageSprite::ChatMessageSprite(float width, bool flag, std::string sender, std::string text)
    : width_(width), flag_(flag), sender_(std::move(sender)), text_(std::move(text)) {}

bool ChatMessageSprite::init() {
    if (!Node::init()) {
        return false;
    }
    const float inner = width_ - 20;
    ExLabelBMFont* sender = ExLabelBMFont::create(sender_ + ":", kFontChat, inner);
    ExLabelBMFont* text = ExLabelBMFont::create(text_, kFontChat, inner);
    sender->setLineBreakWithoutSpace(true);
    text->setLineBreakWithoutSpace(true);
    sender->setColor(kSenderColor);
    text->setColor(kBlack);
    const float height = text->getHeight() + sender->getHeight() + 20;
    setContentSize({width_, height});
    NineSliceSprite* bubble =
        addPanel(this, "test.png", {width_, height}, {width_ / 2, height / 2});
    bubble->setColor(kBubbleBlue);
    // The orange name wears a dark outline on the blue, and the black words lie on a slip of paper.
    sender->setOutline(Outline::Always);
    addNode(this, sender, {10 + width_ / 2 - 10, height - 10 - sender->getHeight() / 2}, {.z = 1});
    const Point textAt{10 + width_ / 2 - 10, 10 + text->getHeight() / 2};
    if (!text_.empty()) {
        addPanel(this, "ui_frame_secondpopup_04.png",
                 {inner + 2 * kSlipMargin, text->getHeight() + 2 * kSlipMargin}, textAt, {.z = 1});
    }
    addNode(this, text, textAt, {.z = 2});
    return true;
}

ChatContentSprite::ChatContentSprite(float width, std::string text, int value)
    : width_(width), text_(std::move(text)), value_(value) {}

bool ChatContentSprite::init() {
    if (!Node::init()) {
        return false;
    }
    ExLabelBMFont* label = ExLabelBMFont::create(text_, kFontChat, width_ - 20);
    label->setLineBreakWithoutSpace(true);
    const Size size{label->getWidth() + 20, label->getHeight() + 20};
    setContentSize(size);
    addPanel(this, "test.png", size, {size.width / 2, size.height / 2});
    addNode(this, label, {size.width / 2, size.height / 2}, {.z = 1});
    return true;
}

// The list

bool ChatContentLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    setContentSize(viewSize_);
    return true;
}

void ChatContentLayer::addChatMessage(const std::string& sender, const std::string& text,
                                      int flag) {
    auto* bubble = ChatMessageSprite::create(viewSize_.width, flag != 0, sender, text);
    const float height = bubble->getHeight();
    float y = (bubbles_.empty() ? viewSize_.height : lastY_) - height;
    if (totalHeight_ + height > getHeight()) {
        const float grown = totalHeight_ + height;
        const float rise = grown - getHeight();
        setContentSize({viewSize_.width, grown});
        for (WeakRef<Node>& earlier : bubbles_) {
            earlier->setPositionY(earlier->getPositionY() + rise);
        }
        y = 0;
    }
    bubble->setAnchorPoint({0, 0});
    bubble->setPosition(0, y);
    lastY_ = y;
    addChild(bubble);
    bubbles_.emplace_back(bubble);
    totalHeight_ += height;
}

// The column

bool ChatLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    const float height = winSize().height;
    setContentSize({kWidth, height});
    // The column is a sunken list in a brass band, so that its bubbles do not float over whatever
    // it covers.
    addPanel(this, "pvp_chat_column.png", {kWidth, height}, {kWidth / 2, height / 2});
    addPanel(this, "pvp_chat_column_rim.png", {kWidth, height}, {kWidth / 2, height / 2});
    const Size boxSize{kWidth - 50, kBoxHeight};
    const Point boxAt{boxSize.width / 2, height - boxSize.height / 2};
    // A dark plate under the half-clear box keeps the red text and green placeholder readable
    // over whatever the column covers.
    addPanel(this, "pvp_chat_input_plate.png", boxSize, boxAt);
    editBox_ = EditBox::create(boxSize, "frame_ground_05.png");
    editBox_->getBackground()->setOpacity(128);
    editBox_->setFontColor({255, 0, 0});
    editBox_->setPlaceHolder(languageText().text("RoomChatPlaceholderTxt"));
    editBox_->setPlaceholderFont("Thonburi", 34);
    editBox_->setPlaceholderFontColor({0, 255, 0});
    editBox_->setMaxLength(kMaxCharacters);
    editBox_->setDelegate(this);
    addNode(this, editBox_.get(), boxAt);

    LabelTTF* caption = LabelTTF::create(languageText().text("RoomChatSendTxt"), "Thonburi", 48);
    caption->enableStroke(kBlack, 2);
    auto* send = MenuItem::create(caption, {this, &ChatLayer::addMessageClickedFunc});
    // Beside the box rather than over its end, and lowered as far as its letters reach above the
    // window.
    send->setAnchorPoint({0, 0.5F});
    send->setPosition(boxSize.width + 10,
                      std::min(height - boxSize.height / 2, height - send->getHeight() / 2));
    // The word stands on a button's face.
    addPanel(this, "pvp_chat_send_plate.png", {send->getWidth() + 24, kBoxHeight},
             {send->getPositionX() + send->getWidth() / 2, boxAt.y});
    addChild(Menu::create({send}));

    const Size view{kWidth, height - kBoxHeight};
    content_ = ChatContentLayer::create(view);
    scroll_ = VerticalScrollView::createWithBar(content_, view, kListPriority);
    scroll_->setExContentSize(content_->getContentSize());
    addChild(scroll_.get());
    return true;
}

void ChatLayer::editBoxEditingDidBegin(EditBox* /*box*/) {
    logInfo("chat: editing begins");
}

void ChatLayer::editBoxEditingDidEnd(EditBox* /*box*/) {
    logInfo("chat: editing ends");
}

void ChatLayer::editBoxTextChanged(EditBox* /*box*/, const std::string& text) {
    logInfo("chat: {}", text);
}

void ChatLayer::editBoxReturn(EditBox* /*box*/) {
    send();
    // Editing also ends when the send button is touched, whose click must not send again.
    sentOnReturn_ = true;
    scheduleOnce("return", {this, [this] { sentOnReturn_ = false; }}, kReturnWindow);
}

void ChatLayer::addMessageClickedFunc() {
    if (!std::exchange(sentOnReturn_, false)) {
        send();
    }
}

void ChatLayer::send() {
    content_->addChatMessage(kSender, editBox_->getText(), 1);
    if (content_->getHeight() > winSize().height - kBoxHeight) {
        scroll_->setExContentSize(content_->getContentSize());
    }
    editBox_->setText("");
}

} // namespace grumbleton
