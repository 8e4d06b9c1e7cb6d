#pragma once

#include "battle/table/TableComponent.h"

namespace grumbleton {

class ClickableButtonSprite;

/// Confirm, cancel, discard (which ends the play phase) and the hero's skill button. A button is
/// shown exactly while it can be touched, and none comes on under auto-play.
class AnswerButtons : public TableComponent {
public:
    /// Which buttons are on.
    struct Switches {
        bool confirm = false;
        bool cancel = false;
        bool discard = false;
    };

    using TableComponent::TableComponent;

    void creatConfirmAndCancel();

    ClickableButtonSprite* confirmButton() const;
    ClickableButtonSprite* cancelButton() const;
    ClickableButtonSprite* discardButton() const;

    /// With `reset` the button goes back to its usual place once it has faded.
    void setConfirmBtnEnable(bool on, bool reset = false);
    /// Turns it on beside the start-hand exchange, above the popup.
    void setConfirmBtnEnableFunc();
    /// Moves it, on or off, beside the popup of another seat's cards.
    void raiseConfirmForPicking();
    bool isConfirmingExchange() const;
    void setCancelBtnEnable(bool on);
    void setDiscardBtnEnable(bool on);
    /// Draws the eye to it when there is nothing left to play.
    void sparkleDiscardButton();
    void setHeroAbilityEnable(bool on);

    /// How far either side of the window's middle a text may reach and still end before the
    /// buttons beside it, where they stand while the player answers.
    float clearHalfWidth() const;

    Switches switches() const;
    void setSwitches(Switches switches);

private:
    struct Button {
        WeakRef<ClickableButtonSprite> sprite;
        WeakRef<Sprite> back;
        WeakRef<Node> sparkle;

        bool isOn() const;
        void moveTo(Point position, int z) const;
    };

    Button drawBtn(const char* picture, int textIndex, NodeCallback onClick, Point position, int z);
    void setBtnEnable(Button& button, bool on, const char* sparkle);
    void raiseConfirm(int priority, int z);
    void setConfirmBtnReset();

    Button confirm_;
    Button cancel_;
    Button discard_;
};

} // namespace grumbleton
