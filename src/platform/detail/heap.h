#pragma once

namespace tefo {

/// Pictures come and go in large blocks. Left alone, the C library would keep a hundred megabytes of them for reuse.
void return_large_blocks_at_once();

/// Gives back to the system what a burst of small allocations has left free.
void return_free_memory();

}  // namespace tefo
