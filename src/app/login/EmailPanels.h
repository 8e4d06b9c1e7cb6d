#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "app/login/EmailForm.h"
#include "foundation/Engine.h"

namespace grumbleton {

class ClickableButtonSprite;

/// The framed window of the login screen. It shows the log-in panel, and slides to one of the
/// other three and back. It only collects what is typed: checking and sending are the scene's.
class EmailPanels : public Layer, public EditBoxDelegate {
public:
    struct Listener {
        Callback<EmailPanel> confirmed;
        NodeCallback guestChosen;
        /// With true when the log-in panel leaves, with false when it returns.
        Callback<bool> slid;
    };

    CREATABLE(EmailPanels);
    explicit EmailPanels(Listener listener);

    const EmailForm& form() const { return form_; }
    /// Null when its panel has not been built.
    EditBox* getEditBox(EmailLoginEditBoxTypeEnum box) const;

    /// Shows the box in error until the player confirms it again.
    void handleEditBoxContentInfoGrammaticalErrorsStatus(EmailLoginEditBoxTypeEnum box);
    /// Empties the three passwords of the change panel.
    void updateEmailModifyEditBoxPlaceHolder();
    /// Locks the retrieve button for half a minute.
    void showFindPasswordSucceedCurrentLayerCountdownLabel();

    void editBoxReturn(EditBox* box) override;

private:
    struct Panel {
        WeakRef<Node> node;
        WeakRef<Node> paper;
        std::vector<WeakRef<ClickableButtonSprite>> buttons;
        std::vector<WeakRef<EditBox>> boxes;

        void setEnabled(bool enabled) const;
    };
    struct Field;

    void createGameEmailLoginInfoNode();
    void createGameEmailRegisterInfoNode();
    void createGameEmailChangePasswordInfoNode();
    void createGameEmailForgetPasswordInfoNode();

    Panel createPanel(int slot, int titleText, float titleScale, Size paperSize, float paperRise);
    void createSecondPanel(int titleText, float titleScale = 1.25F);
    void addField(Panel& panel, const Field& field);
    ClickableButtonSprite* addButton(Panel& panel, std::string_view picture, std::string_view text,
                                     Point position, NodeCallback onClick);
    ClickableButtonSprite* addMainButton(Panel& panel, std::string_view picture, int text,
                                         Point position, NodeCallback onClick);
    NodeCallback confirmation(EmailPanel panel);

    void slideTo(EmailPanel panel);
    void slideBack();
    void setField(EmailLoginEditBoxTypeEnum box, const std::string& text);
    void countDown();
    void stopCountdown();

    Listener listener_;
    EmailForm form_;
    WeakRef<ScrollView> view_;
    Panel logIn_;
    Panel second_;
    std::map<EmailLoginEditBoxTypeEnum, WeakRef<EditBox>> boxes_;
    WeakRef<ClickableButtonSprite> retrieveButton_;
    WeakRef<Node> countdownPlate_;
    WeakRef<Label> countdownLabel_;
    unsigned secondsLeft_ = 0;
};

} // namespace grumbleton
