#pragma once

// Heap allocations made by the whole program so far, by anyone (operator new, Bullet, the C library). A
// benchmark that compiles AllocationCounter.cpp in has the C library's allocator replaced by a counting one.
long HeapAllocations();
