#pragma once

#include <string>
#include <vector>

namespace grumbleton {

/// The paragraphs of a mail's body: a JSON array of objects, each with a "paragraph" string, read
/// up to the first zero byte. An element without that string is an empty paragraph; a body that is
/// not such an array has none.
std::vector<std::string> readMailParagraphs(const std::string& body);

} // namespace grumbleton
