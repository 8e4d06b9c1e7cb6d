#pragma once

#include <string_view>

namespace grumbleton {

/// Replaces the game's data by freshly read tables and the profile of a player some way into the
/// game, as a screen would find them after a login. `language` is the name of a language folder.
void loadSampleGame(std::string_view language);

} // namespace grumbleton
