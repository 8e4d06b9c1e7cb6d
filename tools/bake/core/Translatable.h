#pragma once

#include <string>

namespace grumbleton::bake {

/// Whether a text holds words, which every language must translate. Placeholders, markup tags and
/// the names of files are no words, and nor is a text of digits and signs.
bool needsTranslation(const std::string& text);

} // namespace grumbleton::bake
