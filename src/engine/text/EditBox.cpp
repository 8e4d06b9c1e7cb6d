/*
 * Takes keyboard input into a UTF-32 string and draws it on one clipped line with a blinking
 * caret. A touch or beginEditing claims the keyboard focus; the keyboard callbacks then change the
 * text, the caret index or the composition, which is unfinished input shown at the caret but kept
 * out of the text. Those changes end in refresh, which works out label, scroll and caret anew from
 * these fields. Editing ends through stopEditing, which lowers the editing flag before the focus
 * is given up.
 */
#include "engine/text/EditBox.h"

#include <algorithm>
#include <limits>

#include "base/Utf8.h"
#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/text/LabelTTF.h"

namespace grumbleton::engine {
namespace {

constexpr float kPadding = 10;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.5f;
constexpr float kFontShareOfHeight = 0.56f;
constexpr Color kPlaceholderColor{140, 120, 96};
constexpr char32_t kPasswordDot = U'•';

bool isControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

/// Shows its children only within its content.
class TextWindow : public Node {
public:
    CREATABLE(TextWindow);

protected:
    void drawTree(Renderer& renderer, const Transform& toWorld) override {
        renderer.pushScissor(toWorld.bounds({Point{}, getContentSize()}));
        Node::drawTree(renderer, toWorld);
        renderer.popScissor();
    }
};

/// Sees every touch first, even one that a button swallows, so that the text is confirmed before
/// that button acts on it.
class OutsideWatcher : public Node {
public:
    CREATABLE(OutsideWatcher);
    explicit OutsideWatcher(EditBox& box) : box_(box) {}

    bool onTouchBegan(const Touch& touch) override {
        if (!box_.containsWorldPoint(touch.getLocation())) {
            box_.endEditing();
        }
        // Declined even when it ended the editing, so that the touch can still reach what lies
        // under it.
        return false;
    }

private:
    EditBox& box_;
};

} // namespace

EditBox* EditBox::create(Size size, std::string_view backgroundPicture) {
    return make<EditBox>(size, backgroundPicture);
}

EditBox::EditBox(Size size, std::string_view backgroundPicture)
    : background_(NineSliceSprite::create(backgroundPicture, size)) {
    setContentSize(size);
    setAnchorPoint(kAnchorCenter);
    setCascadeOpacityEnabled(true);
}

bool EditBox::init() {
    addChildAt(background_.get(), getContentCenter());
    outsideWatcher_ = addChild(OutsideWatcher::create(*this));
    window_ = addChildAt(TextWindow::create(), {kPadding, 0});
    // The floor of one caret width keeps `room` in refresh from falling below zero, which would
    // put the bounds of std::clamp there out of order: a box 21 wide gives max(1, 2) = 2 and a
    // room of 0.
    window_->setContentSize({std::max(getWidth() - 2 * kPadding, kCaretWidth), getHeight()});
    window_->setCascadeOpacityEnabled(true);

    const auto addLabel = [this] {
        LabelTTF* label = LabelTTF::create("", "", getHeight() * kFontShareOfHeight);
        label->setAnchorPoint(kAnchorLeft);
        return window_->addChildAt(label, {0, getHeight() / 2});
    };
    placeholder_ = addLabel();
    placeholder_->setColor(kPlaceholderColor);
    placeholder_->shrinkToFit(window_->getWidth());
    label_ = addLabel();
    caret_ = window_->addChild(ColorLayer::create(kWhite));

    enableTouch(kDefaultTouchPriority, true);
    refresh();
    return true;
}

NineSliceSprite* EditBox::getBackground() const {
    return background_;
}

void EditBox::setText(std::string_view text) {
    text_.clear();
    composition_.clear();
    // insert starts at the caret, and an old index past the end of the emptied string would make
    // it throw.
    caretIndex_ = 0;
    insert(text);
    refresh();
}

std::string EditBox::getText() const {
    return utf::encode(text_);
}

void EditBox::setPasswordMode(bool hidden) {
    password_ = hidden;
    refresh();
}

void EditBox::setFont(std::string_view face, float size) {
    label_->setFontName(face);
    label_->setFontSize(size);
    refresh();
}

void EditBox::setFontColor(Color color) {
    label_->setColor(color);
    caret_->setColor(color);
}

void EditBox::setPlaceHolder(std::string_view text) {
    placeholder_->setString(text);
}

void EditBox::setPlaceholderFont(std::string_view face, float size) {
    placeholder_->setFontName(face);
    placeholder_->setFontSize(size);
}

void EditBox::setPlaceholderFontColor(Color color) {
    placeholder_->setColor(color);
}

void EditBox::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        endEditing();
    }
}

void EditBox::beginEditing() {
    if (editing_ || !enabled_) {
        return;
    }
    Keyboard::shared().setFocus(this, getWorldBoundingBox());
    editing_ = true;
    outsideWatcher_->enableTouch(std::numeric_limits<int>::min(), false);
    moveCaret(text_.size());
    if (delegate_) {
        delegate_->editBoxEditingDidBegin(this);
    }
}

void EditBox::endEditing() {
    if (!editing_) {
        return;
    }
    // Comes first so that endEditing returns at once if clearing the focus leads back here through
    // onFocusLost; the delegate would otherwise hear of the end twice.
    stopEditing();
    if (Keyboard::shared().getFocus() == this) {
        Keyboard::shared().clearFocus();
    }
    if (delegate_) {
        delegate_->editBoxEditingDidEnd(this);
    }
    if (delegate_) {
        delegate_->editBoxReturn(this);
    }
}

void EditBox::onFocusLost() {
    endEditing();
}

void EditBox::stopEditing() {
    editing_ = false;
    composition_.clear();
    outsideWatcher_->disableTouch();
    refresh();
}

void EditBox::onExit() {
    if (editing_) {
        // Used instead of endEditing, which would call the delegate. With the flag down, an
        // onFocusLost set off by the next line stays silent too.
        stopEditing();
        Keyboard::shared().clearFocus();
    }
    Node::onExit();
}

bool EditBox::onTouchBegan(const Touch& touch) {
    if (!enabled_ || !isVisibleInTree() || !containsWorldPoint(touch.getLocation())) {
        return false;
    }
    // Read before beginEditing, which puts the caret at the end and may scroll the label, so that
    // the same point would fall on another character.
    const std::size_t index = indexAt(touch.getLocation());
    beginEditing();
    moveCaret(index);
    return true;
}

void EditBox::onTextInput(std::string_view text) {
    const std::size_t before = text_.size();
    composition_.clear();
    insert(text);
    if (text_.size() != before) {
        textEdited();
    } else {
        // Nothing was added, as with a full box or a lone control character, but the label may
        // still show the composition just cleared.
        refresh();
    }
}

void EditBox::onTextComposition(std::string_view text) {
    composition_ = utf::decode(text);
    refresh();
}

void EditBox::onKey(Key key) {
    switch (key) {
    case Key::Backspace:
        if (caretIndex_ > 0) {
            erase(caretIndex_ - 1);
        }
        break;
    case Key::Delete:
        if (caretIndex_ < text_.size()) {
            erase(caretIndex_);
        }
        break;
    case Key::Left:
        // The index is unsigned: at 0, max(0, 1) - 1 stays 0, where a plain subtraction would wrap
        // round and moveCaret would land at the end of the text.
        moveCaret(std::max<std::size_t>(caretIndex_, 1) - 1);
        break;
    case Key::Right:
        moveCaret(caretIndex_ + 1);
        break;
    case Key::Home:
        moveCaret(0);
        break;
    case Key::End:
        moveCaret(text_.size());
        break;
    case Key::Return:
    case Key::Tab:
    case Key::Escape:
        endEditing();
        break;
    }
}

// Each character goes in at the caret, which moves behind it. With a limit of 5, inserting "xyz"
// into "abc" at caret 1 gives "axybc" and caret 3; the z is dropped.
void EditBox::insert(std::string_view text) {
    for (const char32_t character : utf::decode(text)) {
        if (maxLength_ > 0 && std::ssize(text_) >= maxLength_) {
            return;
        }
        if (!isControl(character)) {
            text_.insert(caretIndex_++, 1, character);
        }
    }
}

void EditBox::erase(std::size_t index) {
    text_.erase(index, 1);
    caretIndex_ = index;
    textEdited();
}

void EditBox::moveCaret(std::size_t index) {
    caretIndex_ = std::min(index, text_.size());
    refresh();
}

void EditBox::textEdited() {
    refresh();
    if (delegate_) {
        delegate_->editBoxTextChanged(this, getText());
    }
}

std::string EditBox::shown(std::u32string_view characters) const {
    return password_ ? utf::encode(std::u32string(characters.size(), kPasswordDot))
                     : utf::encode(characters);
}

// The left half of a character puts the caret before it, the right half behind it. With characters
// 10 wide, x = 14 leaves 4 after the first one and gives 1, while x = 17 gives 2. The scroll needs
// no care here, as it is part of the label's position.
std::size_t EditBox::indexAt(Point world) const {
    float remaining = label_->convertToNodeSpace(world).x;
    for (std::size_t index = 0; index < text_.size(); ++index) {
        const float width = label_->measureWidth(shown(text_.substr(index, 1)));
        if (remaining < width / 2) {
            return index;
        }
        remaining -= width;
    }
    return text_.size();
}

void EditBox::refresh() {
    // The composition counts as text before the caret, so the caret stands behind it and the
    // placeholder hides even while text_ is empty.
    const std::string beforeCaret = shown(text_.substr(0, caretIndex_) + composition_);
    label_->setString(beforeCaret + shown(text_.substr(caretIndex_)));
    placeholder_->setVisible(label_->getString().empty());

    // The text slides no further than it must to keep the caret in the window.
    const float room = window_->getWidth() - kCaretWidth;
    const float caretX = label_->measureWidth(beforeCaret);
    // Closes the gap that deletions would leave at the right end. Short text makes this negative,
    // which the next line raises to 0.
    scroll_ = std::min(scroll_, label_->getWidth() - room);
    // With a room of 100, a caret at 250 takes the scroll from 0 to 150; going back to 200 leaves
    // it at 150, and going back to 120 makes it 120. Outside editing the text shows from its
    // start.
    scroll_ = editing_ ? std::max(std::clamp(scroll_, caretX - room, caretX), 0.0f) : 0;
    label_->setPositionX(-scroll_);

    const float caretHeight = label_->getFontSize();
    caret_->setContentSize({kCaretWidth, caretHeight});
    caret_->setPosition(caretX - scroll_, (getHeight() - caretHeight) / 2);
    // Without this, each refresh would add one more blink to those already running. Starting over
    // also keeps a caret that has just moved in sight for the first half second.
    caret_->stopAllActions();
    caret_->setVisible(editing_);
    if (editing_) {
        caret_->runAction(
            repeatForever(sequence(delay(kBlinkSeconds), hide(), delay(kBlinkSeconds), show())));
    }
}

} // namespace grumbleton::engine
