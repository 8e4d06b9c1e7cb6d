#pragma once

namespace grumbleton {

/// Fills in everything that an earlier folder leaves open for a later one: the scene router, the
/// sources and senders of the lower layers, and the flows of the lobby and the battles. Calling it
/// again does no harm.
void wireGame();

} // namespace grumbleton
