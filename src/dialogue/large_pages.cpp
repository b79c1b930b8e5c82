// Memory for the reaction base's largest arrays.
#include "dialogue/large_pages.h"

#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace tav {

void* AllocateLarge(std::size_t bytes) {
  if (bytes < kLargePage) return ::operator new(bytes);
  void* p = ::operator new(bytes, std::align_val_t{kLargePage});
#if defined(MADV_HUGEPAGE)
  // Only a hint: where large pages are off or used up, the array is backed as usual.
  ::madvise(p, bytes / kLargePage * kLargePage, MADV_HUGEPAGE);
#endif
  return p;
}

void FreeLarge(void* p, std::size_t bytes) noexcept {
  if (bytes < kLargePage) {
    ::operator delete(p);
  } else {
#if defined(__cpp_sized_deallocation)
    ::operator delete(p, bytes, std::align_val_t{kLargePage});
#else
    ::operator delete(p, std::align_val_t{kLargePage});
#endif
  }
}

}  // namespace tav
