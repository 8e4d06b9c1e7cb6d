#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace grumbleton {

/// A failure that stops the game before its first screen. `what` is the line for the log, in
/// English; the player reads the text of "StartupTexts.plist" under `textKey`, in their language,
/// with `values` (names and the system's reasons) for its placeholders.
class StartupError : public std::runtime_error {
public:
    StartupError(const std::string& line, std::string textKey, std::vector<std::string> values = {})
        : std::runtime_error(line), textKey_(std::move(textKey)), values_(std::move(values)) {}

    const std::string& textKey() const { return textKey_; }
    const std::vector<std::string>& values() const { return values_; }

private:
    std::string textKey_;
    std::vector<std::string> values_;
};

} // namespace grumbleton
