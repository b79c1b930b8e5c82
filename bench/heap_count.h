// The benchmark's own heap accounting: the replaced global operator new counts what is held.
#pragma once

#include <cstddef>

namespace tav::bench {

// Bytes held by operator new right now, by usable size (what the allocations really occupy).
std::size_t HeapLive();
// The most held at once since the last reset.
std::size_t HeapPeak();
void ResetHeapPeak();

}  // namespace tav::bench
