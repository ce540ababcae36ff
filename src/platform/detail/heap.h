#pragma once

namespace tefo {

/// Pictures come and go in large blocks. Left alone, the C library would keep a hundred megabytes of them for reuse.
void return_large_blocks_at_once();

/// Gives back to the system what a burst of small allocations has left free.
void return_free_memory();

/// Notes that other threads have left much memory free in arenas of their own, where nothing else will reuse it.
void note_scattered_free_memory();
/// True once after each note.
bool take_note_of_scattered_free_memory();

/// Marks the calling thread as one that paints for a single batch and ends with it, so that what it keeps for later,
/// in memory of its own beside that of the other threads, is wasted.
void note_short_lived_thread();
bool is_short_lived_thread();

}  // namespace tefo
