/*
 * Feeds keyboard input into a label's text and lets a delegate refuse or take over the steps.
 * attachWithIME makes the field the keyboard's focus, and input then arrives in onTextInput and
 * onKey, which ask the delegate before they change the string. The field keeps no attached flag of
 * its own: isAttached asks the keyboard, so the two cannot disagree.
 */
#include "engine/text/TextField.h"

#include "base/Utf8.h"

namespace grumbleton::engine {

TextField::TextField(std::string_view face, float fontSize)
    : LabelTTF("", face, fontSize), placeholder_(LabelTTF::create("", face, fontSize)) {}

bool TextField::init() {
    placeholder_->setAnchorPoint(kAnchorBottomLeft);
    placeholder_->setColor(kGray);
    addChild(placeholder_);
    return LabelTTF::init();
}

void TextField::setPlaceHolder(std::string_view text) {
    placeholder_->setString(text);
}

void TextField::updateLabel() {
    LabelTTF::updateLabel();
    placeholder_->setVisible(getString().empty());
}

bool TextField::isAttached() const {
    return Keyboard::shared().getFocus() == this;
}

bool TextField::attachWithIME() {
    if (delegate_ && !delegate_->onTextFieldAttachWithIME(this)) {
        return false;
    }
    if (!isAttached()) {
        Keyboard::shared().setFocus(this, getWorldBoundingBox());
    }
    return true;
}

bool TextField::detachWithIME() {
    if (!isAttached()) {
        return true;
    }
    if (delegate_ && !delegate_->onTextFieldDetachWithIME(this)) {
        return false;
    }
    // The delegate has already agreed; the flag keeps onFocusLost from asking it a second time
    // while the focus is cleared.
    detaching_ = true;
    Keyboard::shared().clearFocus();
    detaching_ = false;
    return true;
}

void TextField::onFocusLost() {
    if (!detaching_ && delegate_) {
        delegate_->onTextFieldDetachWithIME(this);
    }
}

// A field that leaves the scene gives up the keyboard directly, since detachWithIME could be
// refused.
void TextField::onExit() {
    if (isAttached()) {
        Keyboard::shared().clearFocus();
    }
    LabelTTF::onExit();
}

void TextField::onTextInput(std::string_view text) {
    if (delegate_ && delegate_->onTextFieldInsertText(this, text)) {
        return;
    }
    // Input of ab, a line break and cd adds ab, drops cd and gives up the keyboard.
    const std::size_t lineEnd = text.find('\n');
    setString(getString() + std::string(text.substr(0, lineEnd)));
    if (lineEnd != std::string_view::npos) {
        detachWithIME();
    }
}

void TextField::onKey(Key key) {
    if (key == Key::Return) {
        onTextInput("\n");
    } else if (key == Key::Escape) {
        detachWithIME();
    } else if (key == Key::Backspace && !getString().empty()) {
        // Decoding first removes a whole code point; taking one byte off the UTF-8 string could
        // leave a broken character.
        std::u32string characters = utf::decode(getString());
        if (!delegate_ ||
            !delegate_->onTextFieldDeleteBackward(this, utf::encode(characters.back()))) {
            characters.pop_back();
            setString(utf::encode(characters));
        }
    }
}

} // namespace grumbleton::engine
