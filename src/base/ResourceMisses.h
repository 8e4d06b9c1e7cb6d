#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace grumbleton {

/// Notes that something the game asked for (a "picture", a "text", ...) is not in the resource
/// set. Each miss is logged once; the game carries on, and tests fail on it. Thread-safe.
void recordResourceMiss(std::string_view kind, std::string_view name);

/// The misses since the last call, as "kind name", sorted.
std::vector<std::string> takeResourceMisses();

} // namespace grumbleton
