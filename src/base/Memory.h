#pragma once

namespace grumbleton {

/// Hands the heap's free pages back to the system. Left alone it keeps them, and a software
/// renderer's textures leave holes of hundreds of megabytes. Takes some milliseconds.
void returnFreeMemory();

} // namespace grumbleton
