// A zero-filled memory block for readers that take a whole file at once. Operation 1 frees
// `block` when there is one and answers a new zero-filled block of `size` bytes (null when it
// cannot be had); operation 2 frees `block` and answers null; any other operation answers null.
#pragma once

#include <cstddef>

void* allocGlobalBuffer(int operation, size_t size, void* block);
