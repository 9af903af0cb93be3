/*
 * With glibc this trims the heaps; elsewhere it does nothing.
 */
#include "engine/host/Memory.h"

#include <malloc.h>

namespace Engine::Memory {

void ReturnFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace Engine::Memory
