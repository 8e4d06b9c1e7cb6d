#pragma once

#include <string>
#include <vector>

#include "foundation/Engine.h"

namespace grumbleton {

class VerticalScrollView;

/// A chat bubble with its sender's line above the text.
class ChatMessageSprite : public Node {
public:
    CREATABLE(ChatMessageSprite);
    ChatMessageSprite(float width, bool flag, std::string sender, std::string text);
    bool init() override;

private:
    float width_;
    [[maybe_unused]] bool flag_; ///< Kept, not read.
    std::string sender_;
    std::string text_;
};

/// A chat bubble of text alone.
class ChatContentSprite : public Node {
public:
    CREATABLE(ChatContentSprite);
    ChatContentSprite(float width, std::string text, int value);
    bool init() override;

private:
    float width_;
    std::string text_;
    [[maybe_unused]] int value_; ///< Kept, not read.
};

/// The bubbles of the chat column, the newest lowest; it grows as they come.
class ChatContentLayer : public Layer {
public:
    CREATABLE(ChatContentLayer);
    explicit ChatContentLayer(Size viewSize) : viewSize_(viewSize), lastY_(viewSize.height) {}
    bool init() override;

    void addChatMessage(const std::string& sender, const std::string& text, int flag);
    const std::vector<WeakRef<Node>>& bubbles() const { return bubbles_; }

private:
    Size viewSize_;
    float totalHeight_ = 0;
    float lastY_;
    std::vector<WeakRef<Node>> bubbles_;
};

/// A chat column that only shows what is typed in it, under a fixed sender's name. Nothing is sent.
class ChatLayer : public Layer, public EditBoxDelegate {
public:
    static constexpr float kWidth = 300;
    static constexpr int kMaxCharacters = 100;

    CREATABLE(ChatLayer);
    bool init() override;

    void editBoxEditingDidBegin(EditBox* box) override;
    void editBoxEditingDidEnd(EditBox* box) override;
    void editBoxTextChanged(EditBox* box, const std::string& text) override;
    void editBoxReturn(EditBox* box) override;
    void addMessageClickedFunc();

    ChatContentLayer* getContentLayer() const { return content_; }

private:
    void send();

    bool sentOnReturn_ = false;
    WeakRef<EditBox> editBox_;
    WeakRef<ChatContentLayer> content_;
    WeakRef<VerticalScrollView> scroll_;
};

} // namespace grumbleton
