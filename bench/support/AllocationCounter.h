#pragma once

// Heap allocations made by the whole program so far. A benchmark that compiles AllocationCounter.cpp in
// has the global allocation functions replaced by counting ones.
long HeapAllocations();
