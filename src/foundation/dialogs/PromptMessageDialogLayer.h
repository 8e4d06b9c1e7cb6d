#pragma once

#include <string>

#include "base/ArrayList.h"
#include "foundation/dialogs/DialogLayer.h"

namespace grumbleton {

class ClickableButtonSprite;

enum class PromptDialogType { SmallYesNo = 0, SmallOk = 1, LargeYesNo = 2, LargeOk = 3 };

/// The standard message box. It answers once and does not close itself: the owner's callback,
/// which is passed the box, closes it.
class PromptMessageDialogLayer : public DialogLayer {
public:
    CREATABLE(PromptMessageDialogLayer);

    /// Only the first line is shown.
    PromptMessageDialogLayer(std::string_view title, const ArrayList<std::string>& lines,
                             PromptDialogType type, int priority);

    void registerYESButtonClickedDelegate(NodeCallback callback) { yes_ = std::move(callback); }
    void registerNOButtonClickedDelegate(NodeCallback callback) { no_ = std::move(callback); }
    void registerOKButtonClickedDelegate(NodeCallback callback) { ok_ = std::move(callback); }

    /// While on, as it is at first, a touch outside the box answers NO, or else OK.
    void setMarkCurrentLayerWhetherCanClickBlankAreaCloseFlag(bool answers) {
        outsideAnswers_ = answers;
    }

    /// NO and OK are the same place. Null when the box has no such button.
    ClickableButtonSprite* getCurrentYesClickableButtonSprite() const;
    ClickableButtonSprite* getCurrentNoClickableButtonSprite() const;
    ClickableButtonSprite* getCurrentOkClickableButtonSprite() const;

    bool onTouchBegan(const Touch& touch) override;

private:
    struct ButtonLayout;

    /// Adds the title, the separator and the message; returns the message.
    Node* addTexts(std::string_view title, std::string_view text, bool isLarge);
    /// Adds a button on its plate; returns the top of the plate, in the panel's space.
    float addButton(const ButtonLayout& layout, NodeCallback onClick);
    void onClickedYESButtonEnd() { OnResponseCloseButtonClicked(yes_); }
    void onClickedNOButtonEnd() { OnResponseCloseButtonClicked(no_); }
    void onClickedOKButtonEnd() { OnResponseCloseButtonClicked(ok_); }
    void OnResponseCloseButtonClicked(const NodeCallback& answer);

    NodeCallback yes_;
    NodeCallback no_;
    NodeCallback ok_;
    WeakRef<NineSliceSprite> panel_;
    bool outsideAnswers_ = true;
    bool responding_ = true;
};

} // namespace grumbleton
