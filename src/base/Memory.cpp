#include "base/Memory.h"

#include <malloc.h>

namespace grumbleton {

void returnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void keepLargeBlocksApart() {
#ifdef __GLIBC__
    // Setting the bound also keeps it from moving, and with it the free room kept at the top of
    // the heap, which moved up with it to twice the bound: left at 128 kB, the software renderer's
    // buffers of each draw, taken and freed frame after frame, had that room handed back and
    // faulted in again many times a frame.
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeTop);
#endif
}

} // namespace grumbleton
