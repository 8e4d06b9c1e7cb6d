#pragma once

namespace grumbleton {

/// Hands the heap's free pages back to the system. Left alone it keeps them, and a software
/// renderer's textures leave holes of hundreds of megabytes. Takes some milliseconds.
void returnFreeMemory();

/// Has every block of `kOwnPagesFrom` bytes or more given pages of its own, handed back to the
/// system as soon as it is freed. Left alone, the heap raises that bound to the largest block freed
/// so far, up to 32 MB: textures and the bands they are decoded in then land among small blocks,
/// and the holes they leave stay resident until the next `returnFreeMemory`. Up to `kKeptFreeTop`
/// bytes free at the top of the heap are kept for the blocks taken next. For a program with a
/// window, called before it opens.
void keepLargeBlocksApart();
inline constexpr int kOwnPagesFrom = 256 * 1024;
inline constexpr int kKeptFreeTop = 32 * 1024 * 1024;

} // namespace grumbleton
