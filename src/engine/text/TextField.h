#pragma once

#include "engine/core/Delegate.h"
#include "engine/input/Keyboard.h"
#include "engine/text/LabelTTF.h"

namespace grumbleton::engine {

class TextField;

class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;

    /// False refuses. A focus that another field takes is lost whatever the answer.
    virtual bool onTextFieldAttachWithIME(TextField*) { return true; }
    virtual bool onTextFieldDetachWithIME(TextField*) { return true; }
    /// True means handled: the field leaves its text alone. The return key arrives as "\n".
    virtual bool onTextFieldInsertText(TextField*, std::string_view /*text*/) { return false; }
    virtual bool onTextFieldDeleteBackward(TextField*, std::string_view /*deleted*/) {
        return false;
    }
};

/// A TrueType label that can be typed into at its end. It takes no touches and shows no cursor:
/// EditBox is the complete control.
class TextField : public LabelTTF, public KeyboardClient {
public:
    CREATABLE(TextField);
    TextField(std::string_view face, float fontSize);
    bool init() override;

    void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }
    /// Shown in grey while the field is empty.
    void setPlaceHolder(std::string_view text);

    /// Takes or gives up the keyboard. False when the delegate refuses.
    bool attachWithIME();
    bool detachWithIME();
    bool isAttached() const;

    void onExit() override;
    void onTextInput(std::string_view text) override;
    void onKey(Key key) override;
    void onFocusLost() override;

protected:
    void updateLabel() override;

private:
    Delegate<TextFieldDelegate> delegate_;
    Ref<LabelTTF> placeholder_;
    bool detaching_ = false;
};

} // namespace grumbleton::engine
