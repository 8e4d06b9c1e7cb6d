#pragma once

#include <string_view>
#include <vector>

#include "foundation/touch/LabelledButtons.h"
#include "model/ModeEnums.h"

namespace grumbleton {

/// The system menu that slides in from the left edge. Its owner places it at (-width, 0) and adds
/// the open button beside it, to the same parent; from then on the menu swaps that button with the
/// close button by itself. The other buttons play their sound and call back.
class QuickMenu : public TouchSprite {
public:
    /// The owner's picture behind the open button, which is hidden along with that button.
    static constexpr int kOpenBackdropTag = 82;
    static constexpr int kQuitTag = 25;
    static constexpr int kMusicTag = 26;
    static constexpr int kVoiceTag = 27;

    CREATABLE(QuickMenu);
    explicit QuickMenu(GameType gameType);
    bool init() override;

    void registTouchEventListener(NodeCallback quit, NodeCallback replay);
    void registSeePlayerInfoButtonClickDelegate(NodeCallback callback);
    void registMusicButtonClickDelegate(NodeCallback callback) { music_ = std::move(callback); }
    void registVoiceButtonClickDelegate(NodeCallback callback) { voice_ = std::move(callback); }
    /// Called as the menu starts to open.
    void setOnOpened(NodeCallback callback) { opened_ = std::move(callback); }
    /// Called as the menu starts to close.
    void setOnClosed(NodeCallback callback) { closed_ = std::move(callback); }

    void openQuickMenu();
    void closeQuickMenu();
    /// True enables the menu and shows the open button.
    void setQuickMenuAllButtonUnable(bool enabled);

    GameBtnSpriteEffect* getOpenBtn() const { return openButton_; }
    /// The marks, which the owner shows while the setting is on.
    Sprite* getMusicBtnCloseSprite() const { return getChildByTag<Sprite>(kMusicTag); }
    Sprite* getVoiceBtnCloseSprite() const { return getChildByTag<Sprite>(kVoiceTag); }
    /// Null outside networked games.
    GameBtnSpriteEffect* getSeePlayerInfoButtonSprite() const { return playerInfoButton_; }

private:
    using Handler = void (QuickMenu::*)(Node*);

    GameBtnSpriteEffect* createHandle(std::string_view picture, NodeCallback onClick);
    GameBtnSpriteEffect* addButton(std::string_view picture, float y, int textIndex,
                                   float textScale, Handler action);
    /// Returns the switch's words.
    Node* addSwitch(float y, int textIndex, bool on, int tag, Handler action);
    void clickQuit(Node* button);
    void onResponseReplayBtnSpriteClickedEnd(Node* button);
    void onSeePlayerInfoButtonClicked(Node* button);
    void onMusicButtonClicked(Node* button);
    void onVoiceButtonClicked(Node* button);
    void slide(float distance, GameBtnSpriteEffect* pressed, GameBtnSpriteEffect* next);

    GameType gameType_;
    Ref<GameBtnSpriteEffect> openButton_;
    Ref<GameBtnSpriteEffect> closeButton_;
    WeakRef<GameBtnSpriteEffect> playerInfoButton_;
    std::vector<WeakRef<TouchSprite>> controls_;
    NodeCallback quit_;
    NodeCallback replay_;
    NodeCallback seePlayerInfo_;
    NodeCallback music_;
    NodeCallback voice_;
    NodeCallback opened_;
    NodeCallback closed_;
};

} // namespace grumbleton
