#pragma once

#include <string>

#include "engine/core/Delegate.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/Node.h"

namespace grumbleton::engine {

class ColorLayer;
class EditBox;
class LabelTTF;
class NineSliceSprite;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    virtual void editBoxEditingDidBegin(EditBox*) {}
    /// For what the player types, not for `setText`.
    virtual void editBoxTextChanged(EditBox*, const std::string& /*text*/) {}
    /// These two follow each other however editing ends: by the return key, by a touch elsewhere
    /// (before anything else sees that touch) or by any other loss of the focus.
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxReturn(EditBox*) {}
};

/// A one-line text input on a nine-slice background, anchored at its centre. A touch inside starts
/// editing and places the caret. Leaving the scene ends editing without a word to the delegate.
class EditBox : public Node, public KeyboardClient {
public:
    static constexpr int kDefaultTouchPriority = 1;

    static EditBox* create(Size size, std::string_view backgroundPicture);
    EditBox(Size size, std::string_view backgroundPicture);
    bool init() override;

    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    NineSliceSprite* getBackground() const;

    /// Cut to the length limit; control characters are dropped.
    void setText(std::string_view text);
    std::string getText() const;
    /// In characters; 0, as at first, for no limit.
    void setMaxLength(int length) { maxLength_ = length; }
    /// Shows a dot for each character.
    void setPasswordMode(bool hidden);
    /// At first the bundled face, white, sized to the box.
    void setFont(std::string_view face, float size);
    void setFontColor(Color color);

    void setPlaceHolder(std::string_view text);
    void setPlaceholderFont(std::string_view face, float size);
    void setPlaceholderFontColor(Color color);

    /// A disabled or hidden box takes no touches. Disabling ends editing.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void beginEditing();
    void endEditing();
    bool isEditing() const { return editing_; }

    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTextInput(std::string_view text) override;
    void onTextComposition(std::string_view text) override;
    void onKey(Key key) override;
    void onFocusLost() override;

private:
    void insert(std::string_view text);
    void erase(std::size_t index);
    void moveCaret(std::size_t index);
    void textEdited();
    void stopEditing();
    void refresh();
    std::string shown(std::u32string_view characters) const;
    std::size_t indexAt(Point world) const;

    Delegate<EditBoxDelegate> delegate_;
    Ref<NineSliceSprite> background_;
    Ref<Node> window_;
    Ref<Node> outsideWatcher_;
    Ref<LabelTTF> label_;
    Ref<LabelTTF> placeholder_;
    Ref<ColorLayer> caret_;

    std::u32string text_;
    std::u32string composition_;
    std::size_t caretIndex_ = 0;
    float scroll_ = 0;
    int maxLength_ = 0;
    bool password_ = false;
    bool enabled_ = true;
    bool editing_ = false;
};

} // namespace grumbleton::engine
