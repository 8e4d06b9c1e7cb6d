/*
 * Keeps the whole typed text in held_ and shows as much of its end as fits in inputWidth_. As its
 * own delegate, the field receives insertions and deletions, changes held_ and calls showTail,
 * which chooses firstVisible_, sets the label text and moves the cursor. The label may therefore
 * hold a tail, a single space or a text that is not input, so what was typed is read from held_
 * and not from the label.
 */
#include "foundation/labels/CursorTextField.h"

#include "base/Utf8.h"

namespace grumbleton {
namespace {

constexpr int kTouchPriority = -140;
constexpr Size kCursorSize{4, 50};
constexpr float kCursorStartX = 2;
constexpr float kFadeSeconds = 0.25f;

std::size_t byteLength(char32_t character) {
    return utf::encode(character).size();
}

} // namespace

CursorTextField* CursorTextField::textFieldWithPlaceHolder(std::string_view placeholder,
                                                           std::string_view face, float fontSize) {
    auto* field = make<CursorTextField>(face, fontSize);
    field->setPlaceHolder(placeholder);
    return field;
}

bool CursorTextField::init() {
    TextField::init();
    initCursorSprite();
    setDelegate(this);
    enableTouch(kTouchPriority, false);
    return true;
}

// A one-pixel black picture makes the bar. Fading out and in for 0.25 seconds each gives a blink
// of half a second, which runs on while the cursor is hidden.
void CursorTextField::initCursorSprite() {
    cursor_ =
        Sprite::createWithTexture(Texture::create(Image(1, 1, kBlack)), {Point{}, kCursorSize});
    cursor_->setVisible(false);
    cursor_->runAction(repeatForever(sequence(fadeOut(kFadeSeconds), fadeIn(kFadeSeconds))));
    addChildAt(cursor_.get(), {kCursorStartX, getHeight() / 2});
}

void CursorTextField::updateLabel() {
    TextField::updateLabel();
    // The label may be updated before initCursorSprite has made the cursor.
    if (cursor_ != nullptr) {
        cursor_->setPositionY(getHeight() / 2);
    }
}

std::string CursorTextField::getInputText() const {
    return utf::encode(held_);
}

void CursorTextField::forgetInput() {
    held_.clear();
    firstVisible_ = 0;
    keptWindow_ = false;
}

void CursorTextField::Clear() {
    forgetInput();
    setString(" ");
    cursor_->setPositionX(getWidth());
}

void CursorTextField::setInpuntText(std::string_view text) {
    forgetInput();
    setString(text);
    cursor_->setPositionX(0);
}

Rect CursorTextField::getRect() const {
    // The width is that of the field and not of the text, so a short text can be touched all along
    // the field.
    return {0, -getHeight() / 2, inputWidth_, getHeight()};
}

bool CursorTextField::isInTextField(const Touch& touch) const {
    return getRect().contains(convertToNodeSpaceFromAnchor(touch.getLocation()));
}

void CursorTextField::openIME() {
    // Without input the label may still show a text from setInpuntText, which Clear replaces by a
    // space.
    if (held_.empty()) {
        Clear();
    }
    cursor_->setVisible(true);
    cursor_->setPositionX(getWidth());
    attachWithIME();
}

void CursorTextField::closeIME() {
    cursor_->setVisible(false);
    detachWithIME();
}

void CursorTextField::onTouchEnded(const Touch& touch) {
    if (isInTextField(touch)) {
        openIME();
    } else {
        closeIME();
    }
}

bool CursorTextField::onTextFieldAttachWithIME(TextField*) {
    if (!held_.empty()) {
        cursor_->setPositionX(getWidth());
    }
    return true;
}

bool CursorTextField::onTextFieldDetachWithIME(TextField*) {
    cursor_->setVisible(false);
    return true;
}

bool CursorTextField::onTextFieldInsertText(TextField*, std::string_view text) {
    for (const char32_t character : utf::decode(text)) {
        onTextFieldInsertTextPackage(character);
    }
    return true;
}

void CursorTextField::onTextFieldInsertTextPackage(char32_t character) {
    if (character != U'\n' && static_cast<float>(held_.size()) < maxLength_) {
        held_ += character;
        showTail();
    }
}

// The window normally moves back by one character for each one deleted. With firstVisible_ at 3, a
// one-byte last character and a three-byte held_[2], the first deletion keeps 3 and the second
// goes to 2. The choice reads held_.back(), so it has to come before pop_back.
bool CursorTextField::onTextFieldDeleteBackward(TextField*, std::string_view) {
    if (!held_.empty()) {
        // One narrow character does not make room for a wide one, so the window waits for a second.
        keptWindow_ = !keptWindow_ && firstVisible_ > 0 && byteLength(held_.back()) == 1 &&
                      byteLength(held_[firstVisible_ - 1]) == 3;
        held_.pop_back();
        if (!keptWindow_ && firstVisible_ > 0) {
            --firstVisible_;
        }
    }
    showTail();
    return true;
}

bool CursorTextField::fitsFrom(std::size_t first) const {
    return measureWidth(utf::encode(held_.substr(first))) <= inputWidth_;
}

void CursorTextField::showTail() {
    if (fitsFrom(0)) {
        firstVisible_ = 0;
        keptWindow_ = false;
    }
    // The last character stays in the window even if it alone is too wide.
    while (firstVisible_ + 1 < held_.size() && !fitsFrom(firstVisible_)) {
        ++firstVisible_;
    }
    setString(utf::encode(held_.substr(firstVisible_)));
    cursor_->setPositionX(getWidth());
}

} // namespace grumbleton
