#pragma once
// Large blocks (pictures, renderer buffers) go back to the system when they are freed. By default
// glibc raises its threshold for mapping them each time one is freed, after which they come from
// its heap and their freed pages stay with the process: resident memory grew by about 50 MiB over
// 2000 screen changes. Called first thing; elsewhere than glibc it does nothing.
void return_large_blocks_to_system();

// Gives the allocator's free pages back to the system (glibc keeps those inside its heap).
void give_back_free_memory();
