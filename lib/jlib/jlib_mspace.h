// Memory spaces: independent private heaps over anonymous mappings.
//
// A space is created with a starting capacity, grows by further mappings as
// needed and returns everything it ever mapped when destroyed (large blocks
// that got a mapping of their own included). Spaces hold no locks: one space
// must be used by one thread at a time. Every block records the space that
// owns it, so the per-block calls find the owner from the block itself; a
// block or handle that does not lead to a valid space aborts the process.
#ifndef JLIB_MSPACE_H
#define JLIB_MSPACE_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef void* mspace;

// Usage summary of one space (all values in bytes unless noted).
struct jlib_mallinfo {
    size_t arena;     // bytes of the space's segments
    size_t ordblks;   // number of free blocks
    size_t smblks;    // always 0
    size_t hblks;     // number of blocks with a mapping of their own
    size_t hblkhd;    // bytes of those mappings
    size_t usmblks;   // highest footprint
    size_t fsmblks;   // always 0
    size_t uordblks;  // footprint not free (blocks in use and bookkeeping)
    size_t fordblks;  // free bytes inside the segments
    size_t keepcost;  // free bytes at the end of the newest segment
};

// Parameters of mspace_mallopt.
enum {
    MSPACE_TRIM_THRESHOLD = -1,
    MSPACE_GRANULARITY = -2,
    MSPACE_MMAP_THRESHOLD = -3
};

// New space in a fresh mapping of at least capacity bytes plus bookkeeping
// (64 KiB when capacity is 0), rounded to the granularity. `locked` has no
// effect. Null when the mapping cannot be had.
mspace create_mspace(size_t capacity, int locked);
// Space inside caller memory; that memory is never unmapped.
mspace create_mspace_with_base(void* base, size_t capacity, int locked);
// Unmaps every mapping of the space; returns the bytes released.
size_t destroy_mspace(mspace msp);
// Enabling keeps large blocks inside the segments; returns the previous setting.
int mspace_track_large_chunks(mspace msp, int enable);

void* mspace_malloc(mspace msp, size_t bytes);
void mspace_free(mspace msp, void* mem);
void* mspace_calloc(mspace msp, size_t n_elements, size_t elem_size);
void* mspace_realloc(mspace msp, void* mem, size_t newsize);
void* mspace_realloc_in_place(mspace msp, void* mem, size_t newsize);
void* mspace_memalign(mspace msp, size_t alignment, size_t bytes);
void** mspace_independent_calloc(mspace msp, size_t n_elements, size_t elem_size, void* chunks[]);
void** mspace_independent_comalloc(mspace msp, size_t n_elements, const size_t sizes[], void* chunks[]);
// Frees the blocks of this space in array and nulls their entries; returns
// the number of entries left (blocks of other spaces).
size_t mspace_bulk_free(mspace msp, void** array, size_t n);

int mspace_trim(mspace msp, size_t pad);
size_t mspace_footprint(mspace msp);
size_t mspace_max_footprint(mspace msp);
size_t mspace_footprint_limit(mspace msp);
size_t mspace_set_footprint_limit(mspace msp, size_t bytes);
struct jlib_mallinfo mspace_mallinfo(mspace msp);
void mspace_malloc_stats(mspace msp);
size_t mspace_usable_size(const void* mem);
int mspace_mallopt(int param, int value);

#ifdef __cplusplus
}
#endif

#endif
