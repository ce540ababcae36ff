/*
 * Tunes glibc's allocator, where there is one, and keeps two flags, one of them per thread.
 */
#include "platform/detail/heap.h"

#include <atomic>
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tefo {
namespace {

std::atomic<bool> scattered = false;
thread_local bool short_lived = false;

}  // namespace

void return_large_blocks_at_once() {
#ifdef __GLIBC__
    // Setting it also stops glibc from raising the threshold as blocks are freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void return_free_memory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void note_scattered_free_memory() {
    scattered = true;
}

bool take_note_of_scattered_free_memory() {
    // Reads and clears in one step, so that one note is not taken twice.
    return scattered.exchange(false);
}

void note_short_lived_thread() {
    short_lived = true;
}

bool is_short_lived_thread() {
    return short_lived;
}

}  // namespace tefo
