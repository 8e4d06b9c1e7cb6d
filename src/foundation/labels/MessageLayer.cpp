#include "foundation/labels/MessageLayer.h"

#include <algorithm>

#include "base/Utf8.h"
#include "foundation/labels/ExLabelBMFont.h"

namespace grumbleton {
namespace {

constexpr std::size_t kFirstLineBytes = 26;
constexpr std::size_t kLineBytes = 25;
constexpr float kLabelScale = 0.7f;

/// A line ends after its last whole word that fits; only a word longer than a line, or a script
/// without spaces, is cut, and never inside a character.
std::string breakByBytes(std::string_view text) {
    std::string lines;
    std::string line;
    std::size_t room = kFirstLineBytes;
    for (const char32_t character : utf::decode(text)) {
        const std::string bytes = utf::encode(character);
        if (bytes.size() > room) {
            const std::size_t space = character == ' ' ? line.size() : line.rfind(' ');
            const bool atWord = space != std::string::npos && space > 0;
            lines += (atWord ? line.substr(0, space) : line) + '\n';
            line = atWord ? line.substr(std::min(space + 1, line.size())) : std::string();
            room = kLineBytes - line.size();
            if (character == ' ' && line.empty()) {
                continue;
            }
        }
        line += bytes;
        room -= bytes.size();
    }
    return lines + line;
}

} // namespace

std::string MessageLayer::trim(std::string& text) {
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

void MessageLayer::addMessage(std::string text) {
    if (trim(text).empty()) {
        return;
    }
    ExLabelBMFont* label = ExLabelBMFont::create(breakByBytes(text), kFontMessage);
    label->setScale(kLabelScale);
    label->setColor(textColor_);
    label->setAnchorPoint(kAnchorBottomLeft);
    addChildAt(label, {0, usedHeight_});

    // The unscaled height leaves a gap between messages.
    const int height = static_cast<int>(label->getHeight());
    usedHeight_ += height;
    setContentSize({getWidth(), getHeight() + static_cast<float>(height)});
    setPositionY(getPositionY() - static_cast<float>(height));
}

} // namespace grumbleton
