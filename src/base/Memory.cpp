#include "base/Memory.h"

#include <malloc.h>

namespace grumbleton {

void returnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace grumbleton
