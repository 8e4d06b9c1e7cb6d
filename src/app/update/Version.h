#pragma once

#include <string_view>

namespace grumbleton {

enum class UpdateCheck { NoNewVersion = 0, NewVersion = 1, ClientTooOld = 2, Failed = 3 };

/// Versions have four dotted numbers, of which the last counts resource packages and the others
/// the client. Where a text has fewer, its last one repeats.
UpdateCheck compareVersions(std::string_view current, std::string_view offered);

} // namespace grumbleton
