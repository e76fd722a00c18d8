#include "memory.h"

#include <cstdlib>  // defines __GLIBC__ where glibc is the C library
#ifdef __GLIBC__
#include <malloc.h>
#endif

void return_large_blocks_to_system() {
#ifdef __GLIBC__
    // glibc's first thresholds, kept from now on: blocks from 128 KiB are mapped, and a free top
    // of the heap over 256 KiB is given back.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024);
#endif
}

void give_back_free_memory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
