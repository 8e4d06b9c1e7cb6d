#pragma once

#include <cstdint>
#include <optional>

namespace grumbleton::bench {

/// With `GRUMBLETON_BENCH_OWN_HEAP` set, the benchmarks count what the program's own C++ code holds
/// through `operator new` (the game, its engine and server, and the standard library on their
/// behalf), apart from the blocks that the graphics driver's libraries take: the software renderer
/// and its shader compiler. The libraries in C (the window's and the sound's, and most of the
/// renderer) take theirs with malloc and are never counted. Each block then carries 16 bytes more,
/// so take the peak from a run without it.
bool isOwnHeapCounted();

/// Starts counting, once the graphics driver is loaded. A difference between two readings is then
/// exact: it holds every block taken and given back between them.
void countOwnHeap();

/// Empty unless counted.
std::optional<std::int64_t> ownHeapBytes();

} // namespace grumbleton::bench
