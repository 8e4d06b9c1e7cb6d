#pragma once

#include <string>

#include "engine/text/TextField.h"
#include "foundation/Engine.h"

namespace grumbleton {

/// A one-line text input with a blinking cursor. A touch inside opens the input method and one
/// outside closes it. Text wider than the field shows its tail.
class CursorTextField : public TextField, public TextFieldDelegate {
public:
    static CursorTextField* textFieldWithPlaceHolder(std::string_view placeholder,
                                                     std::string_view face, float fontSize);
    using TextField::TextField;
    bool init() override;

    /// What has been typed.
    std::string getInputText() const;
    /// 400 points at first.
    void setInputWidth(float width) { inputWidth_ = width; }
    /// In characters; 40 at first.
    void setInputMaxLength(float length) { maxLength_ = length; }
    /// Forgets the input and shows one space, which hides the placeholder.
    void Clear();
    /// Forgets the input and shows a text that is not input.
    void setInpuntText(std::string_view text);

    /// Where touches count, measured from the anchor.
    Rect getRect() const;
    bool isInTextField(const Touch& touch) const;
    void openIME();
    void closeIME();
    const Sprite* getCursor() const { return cursor_; }

    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchEnded(const Touch& touch) override;
    bool onTextFieldAttachWithIME(TextField*) override;
    bool onTextFieldDetachWithIME(TextField*) override;
    bool onTextFieldInsertText(TextField*, std::string_view text) override;
    bool onTextFieldDeleteBackward(TextField*, std::string_view) override;

protected:
    void updateLabel() override;

private:
    void initCursorSprite();
    void onTextFieldInsertTextPackage(char32_t character);
    void forgetInput();
    bool fitsFrom(std::size_t first) const;
    void showTail();

    Ref<Sprite> cursor_;
    float inputWidth_ = 400;
    float maxLength_ = 40;
    std::u32string held_;
    std::size_t firstVisible_ = 0;
    bool keptWindow_ = false;
};

} // namespace grumbleton
