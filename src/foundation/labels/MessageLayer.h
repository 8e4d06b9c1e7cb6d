#pragma once

#include <string>

#include "foundation/Engine.h"

namespace grumbleton {

/// A column of short messages. Each new one goes on top while the layer slides down by its height,
/// so in a scroll view the newest stands where the one before it stood.
class MessageLayer : public Layer {
public:
    CREATABLE(MessageLayer);

    /// A text of nothing but spaces adds nothing.
    void addMessage(std::string text);
    /// The colour of the messages added after it; white by default.
    void setTextColor(Color color) { textColor_ = color; }

    /// Removes the spaces (and no other white space) at both ends, in place, and returns a copy.
    static std::string trim(std::string& text);

private:
    int usedHeight_ = 0;
    Color textColor_ = kWhite;
};

} // namespace grumbleton
