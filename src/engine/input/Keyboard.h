#pragma once

#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace grumbleton::engine {

enum class Key { Backspace, Delete, Left, Right, Home, End, Return, Tab, Escape };

/// Something that can be typed into. It loses the focus silently when it is destroyed.
class KeyboardClient {
public:
    virtual ~KeyboardClient();

    /// Finished UTF-8 text: typed, pasted or confirmed in the input method.
    virtual void onTextInput(std::string_view text) = 0;
    /// The input method's unfinished text; empty when there is none any more.
    virtual void onTextComposition(std::string_view /*text*/) {}
    virtual void onKey(Key key) = 0;
    virtual void onFocusLost() {}
};

/// Routes typing to the one client that has the focus. The system's input method is on while there
/// is one.
class Keyboard {
public:
    static Keyboard& shared();

    /// The previous client is told first. `worldArea` is where the input method shows its choices.
    void setFocus(KeyboardClient* client, Rect worldArea = {});
    void clearFocus() { setFocus(nullptr); }
    KeyboardClient* getFocus() const { return focus_; }
    Rect getFocusArea() const { return area_; }

    // Input, from the window or a test.

    void textTyped(std::string_view text);
    void textComposed(std::string_view text);
    void keyPressed(Key key);

private:
    friend class KeyboardClient;

    KeyboardClient* focus_ = nullptr;
    Rect area_;
};

} // namespace grumbleton::engine
