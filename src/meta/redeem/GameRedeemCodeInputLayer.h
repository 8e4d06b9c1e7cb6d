#pragma once

#include <string>

#include "foundation/dialogs/DialogLayer.h"

namespace grumbleton {

/// The prompt that the gift code dialog shows: a refusal by its error code, or success.
enum class GameRedeemCodeErrorEnum {
    Malformed = 0, ///< Refused here, or by the server with code 0.
    Unknown = 1,
    AlreadyRedeemed = 2,
    NotValidNow = 3,
    LevelTooLow = 4,
    Success = 5,
    Other = 6, ///< Any other refusal.
};

/// What a reply to a gift code shows: a refusal never shows success, whatever its code.
GameRedeemCodeErrorEnum redeemPromptOf(bool refused, int errorCode);

/// Asks for a gift code. The code that is sent is the one that the field showed when the player
/// last finished typing, cut to eight characters; an emptied field holds none. The dialog stays
/// open after every reply, so that several codes can be redeemed in a row.
class GameRedeemCodeInputLayer : public DialogLayer, public EditBoxDelegate {
public:
    static constexpr int kMaxCharacters = 8;

    CREATABLE(GameRedeemCodeInputLayer);
    GameRedeemCodeInputLayer();
    bool init() override;

    void registerGameRedeemCodeRegisterButtonClickedDelegate(NodeCallback confirm) {
        confirm_ = std::move(confirm);
    }
    void registerGamePlayerNickNameLayerCloseBtnClickedEndEventDelegate(NodeCallback close) {
        close_ = std::move(close);
    }

    std::string getCurrentPlayerInputGameRedeemCodeInfo() const { return code_; }
    /// Only digits and ASCII letters, in at most eight bytes.
    bool judgePlayerInputGameRedeemCodeInfoWhetherLegitimateFlag() const;
    void showPromptInfoAccordingToGameRedeemCodeErrorEnumValue(GameRedeemCodeErrorEnum value);
    void playAnimiateWhenCloseGamePlayerNickNameLayer();

    // The field's callbacks. None of them writes what was typed to the log.
    void editBoxEditingDidBegin(EditBox* box) override;
    void editBoxEditingDidEnd(EditBox* box) override;
    void editBoxTextChanged(EditBox* box, const std::string& text) override;
    void editBoxReturn(EditBox* box) override;

    EditBox* getEditBox() const { return box_; }
    Node* getConfirmButton() const { return confirmButton_; }
    Node* getCloseButton() const { return closeButton_; }
    /// The newest prompt while it rises; null once it is gone.
    Node* getPrompt() const { return prompt_; }
    Node* getTitle() const { return title_; }

private:
    void addEditBox();
    void addConfirmButton();
    void addCloseButton();
    void onResponseNickNameRegisterButtonClicked();
    void closeCurrentLayerFromParent();

    std::string code_;
    NodeCallback confirm_;
    NodeCallback close_;
    WeakRef<Node> frame_;
    WeakRef<Node> title_;
    WeakRef<EditBox> box_;
    WeakRef<Node> confirmButton_;
    WeakRef<Node> closeButton_;
    WeakRef<Node> prompt_;
};

} // namespace grumbleton
