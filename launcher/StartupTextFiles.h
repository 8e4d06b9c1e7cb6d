#pragma once

#include <map>
#include <string>

namespace grumbleton {

/// Each language's "StartupTexts.plist", by folder, as it was baked when the program was built.
const std::map<std::string, std::string>& startupTextFiles();

} // namespace grumbleton
