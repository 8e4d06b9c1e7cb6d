/*
 * Passes typed text and keys to the focused client and drops them when there is none. The focus is
 * a plain pointer, which the client's destructor clears.
 */
#include "engine/input/Keyboard.h"

#include <utility>

#include "base/Singleton.h"

namespace grumbleton::engine {

KeyboardClient::~KeyboardClient() {
    if (Keyboard::shared().focus_ == this) {
        Keyboard::shared().focus_ = nullptr;
    }
}

Keyboard& Keyboard::shared() {
    return *Singleton<Keyboard>::getInstance();
}

void Keyboard::setFocus(KeyboardClient* client, Rect worldArea) {
    if (focus_ != nullptr && focus_ != client) {
        // The focus is emptied before the call, so a setFocus() made inside onFocusLost() does not
        // notify the same client again.
        std::exchange(focus_, nullptr)->onFocusLost();
    }
    // Whoever lost the focus may have passed it on; that stands unless another was named.
    if (client != nullptr) {
        // Naming the current client again only updates the area.
        focus_ = client;
        area_ = worldArea;
    }
}

void Keyboard::textTyped(std::string_view text) {
    if (focus_ != nullptr) {
        focus_->onTextInput(text);
    }
}

void Keyboard::textComposed(std::string_view text) {
    if (focus_ != nullptr) {
        focus_->onTextComposition(text);
    }
}

void Keyboard::keyPressed(Key key) {
    if (focus_ != nullptr) {
        focus_->onKey(key);
    }
}

} // namespace grumbleton::engine
