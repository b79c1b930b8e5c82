// Replaces the global operator new and delete to count the heap, for the peak-memory goal.
#include "heap_count.h"

#include <malloc.h>

#include <cstdlib>
#include <iterator>
#include <new>

namespace {
// The benchmarks run on one thread.
std::size_t gLive = 0;
std::size_t gPeak = 0;
}  // namespace

void* operator new(std::size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  gLive += malloc_usable_size(p);
  if (gLive > gPeak) gPeak = gLive;
  return p;
}

void operator delete(void* p) noexcept {
  if (!p) return;
  gLive -= malloc_usable_size(p);
  std::free(p);
}

void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

// The base's largest arrays are aligned to large pages. What the allocator keeps in front of
// such an array to align it is address space that is never touched, so only the size asked for
// counts. The sizes are noted here, as a delete may come without one; there are a few dozen such
// arrays at most.
namespace {
struct Aligned {
  void* p;
  std::size_t size;
};
Aligned gAligned[4096];
std::size_t gAlignedCount = 0;
}  // namespace

void* operator new(std::size_t size, std::align_val_t align) {
  void* p = nullptr;
  if (posix_memalign(&p, static_cast<std::size_t>(align), size ? size : 1) != 0) throw std::bad_alloc();
  if (gAlignedCount == std::size(gAligned)) std::abort();
  gAligned[gAlignedCount++] = {p, size};
  gLive += size;
  if (gLive > gPeak) gPeak = gLive;
  return p;
}

void operator delete(void* p, std::align_val_t) noexcept {
  if (!p) return;
  for (std::size_t i = 0; i < gAlignedCount; ++i) {
    if (gAligned[i].p != p) continue;
    gLive -= gAligned[i].size;
    gAligned[i] = gAligned[--gAlignedCount];
    break;
  }
  std::free(p);
}

void operator delete(void* p, std::size_t, std::align_val_t align) noexcept { operator delete(p, align); }

namespace tav::bench {

std::size_t HeapLive() { return gLive; }
std::size_t HeapPeak() { return gPeak; }
void ResetHeapPeak() { gPeak = gLive; }

}  // namespace tav::bench
