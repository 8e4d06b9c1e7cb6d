#pragma once

#include <string>

#include "foundation/dialogs/DialogLayer.h"

namespace grumbleton {

enum class GamePlayerNickNameErrorType;

/// Asks for a nickname and refuses those that the filter rejects. Sending the name and closing the
/// dialog are up to the owner, whose callbacks are passed the dialog.
class GamePlayerNickNameLayer : public DialogLayer, public EditBoxDelegate {
public:
    static constexpr int kMaxCharacters = 10;

    CREATABLE(GamePlayerNickNameLayer);
    GamePlayerNickNameLayer();

    bool init() override;

    void registerNickNameRegisterButtonClickedDelegate(NodeCallback callback) {
        onRegister_ = std::move(callback);
    }
    void registerGamePlayerNickNameLayerCloseBtnClickedEndEventDelegate(NodeCallback callback) {
        onClose_ = std::move(callback);
    }

    const std::string& getCurrentPlayerInputNickName() const { return nickname_; }
    void playAnimiateWhenCloseGamePlayerNickNameLayer();

    void editBoxReturn(EditBox* box) override;

private:
    void addEditBox();
    void addCloseButton();
    void onRegisterClicked();
    void showError(GamePlayerNickNameErrorType error);

    std::string nickname_;
    NodeCallback onRegister_;
    NodeCallback onClose_;
    WeakRef<Node> frame_;
    WeakRef<Node> errorLabel_;
};

} // namespace grumbleton
