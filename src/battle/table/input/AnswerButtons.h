#pragma once

#include "battle/table/TableComponent.h"

namespace grumbleton {

class ClickableButtonSprite;

/// Confirm, cancel, discard (which ends the play phase) and the hero's skill button. A button is
/// shown exactly while it can be touched.
class AnswerButtons : public TableComponent {
public:
    using TableComponent::TableComponent;

    ClickableButtonSprite* confirmButton() const;
    ClickableButtonSprite* cancelButton() const;
    ClickableButtonSprite* discardButton() const;

    /// With `reset` the button goes back to its usual place once it has faded.
    void setConfirmBtnEnable(bool on, bool reset = false);
    /// Turns it on beside the start-hand exchange, above the popup.
    void setConfirmBtnEnableFunc();
    void setCancelBtnEnable(bool on);
    void setDiscardBtnEnable(bool on);
    void setHeroAbilityEnable(bool on);
};

} // namespace grumbleton
