// Replaces the global operator new and delete to count the heap, for the peak-memory goal.
#include "heap_count.h"

#include <malloc.h>

#include <cstdlib>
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
// counts (the base frees them with their size).
void* operator new(std::size_t size, std::align_val_t align) {
  void* p = nullptr;
  if (posix_memalign(&p, static_cast<std::size_t>(align), size ? size : 1) != 0) throw std::bad_alloc();
  gLive += size;
  if (gLive > gPeak) gPeak = gLive;
  return p;
}

void operator delete(void* p, std::size_t size, std::align_val_t) noexcept {
  if (!p) return;
  gLive -= size;
  std::free(p);
}

void operator delete(void* p, std::align_val_t) noexcept {
  if (!p) return;
  gLive -= malloc_usable_size(p);
  std::free(p);
}

namespace tav::bench {

std::size_t HeapLive() { return gLive; }
std::size_t HeapPeak() { return gPeak; }
void ResetHeapPeak() { gPeak = gLive; }

}  // namespace tav::bench
