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
    // Setting the bound also keeps it from moving.
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
#endif
}

} // namespace grumbleton
