/*
 * Trims the heap under glibc; elsewhere it does nothing.
 */
#include "engine/device/memory.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace hx {

void ReleaseUnusedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace hx
