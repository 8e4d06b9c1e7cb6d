#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/Engine.h"

namespace grumbleton {

class VerticalScrollView;
class ZoomInOutButtonSprite;

/// A phrase code such as "#3" as that phrase in this player's language; any other text as it is.
std::string decodeQuickPhrase(const std::string& text);

/// One entry of the chat log.
class GameChatBubbleSprite : public Node {
public:
    CREATABLE(GameChatBubbleSprite);
    /// A negative hero id shows no hero.
    GameChatBubbleSprite(int heroId, const std::string& name, std::string_view text, int playerId);
};

/// The chat of a room or a networked battle: a panel that slides in from the left, placed by its
/// centre. After each message nothing can be sent for two seconds.
class GameChatLayer : public Layer, public EditBoxDelegate {
public:
    CREATABLE(GameChatLayer);
    /// With `hasPhraseBox` ready-made phrases are offered beside the panel.
    GameChatLayer(bool hasPhraseBox, int priority)
        : hasPhraseBox_(hasPhraseBox), priority_(priority) {}
    bool init() override;

    /// `onSend` gets what was typed, or a phrase code.
    void registEvent(Callback<const std::string&> onSend) { onSend_ = std::move(onSend); }
    void addNewChat(int heroId, const std::string& name, std::string_view text, int playerId);
    std::string getCurrentPlayerInput() const { return editBox_->getText(); }

    /// Opens the panel, or closes it.
    void showBtnTouched();
    void showPhraseBox();
    void CloseFastChat();

    void editBoxEditingDidEnd(EditBox*) override;

private:
    void addFrame();
    void addOpenButton();
    void addInput();
    void addLog();
    void addPhrase(const std::string& phrase, int index);
    void onResponseEditBoxRegisterButtonClicked();
    void chatLogReleased(Node* phrase);
    void aNewChat(const std::string& text);
    void chatLogReleaselock() { setLocked(false); }
    void OPENButtonReleaselock();
    void setLocked(bool locked);

    bool hasPhraseBox_;
    int priority_;
    bool open_ = false;
    bool locked_ = false;
    float logHeight_ = 0;
    Callback<const std::string&> onSend_;

    Node* panel_ = nullptr;
    EditBox* editBox_ = nullptr;
    ZoomInOutButtonSprite* sendButton_ = nullptr;
    ZoomInOutButtonSprite* openButton_ = nullptr;
    Node* newMessageMark_ = nullptr;
    Node* log_ = nullptr;
    VerticalScrollView* logView_ = nullptr;
    WeakRef<Node> phraseBox_;
    std::vector<ZoomInOutButtonSprite*> phraseButtons_;
};

} // namespace grumbleton
