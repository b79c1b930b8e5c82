// Memory for the reaction base's largest arrays, laid out so the system can back it with large
// pages.
#pragma once

#include <cstddef>
#include <vector>

namespace tav {

// The size of a large page where the system has them (2 MiB on x86-64 and most ARM systems).
inline constexpr std::size_t kLargePage = std::size_t{2} << 20;

// A base of a million entries and its index touch some ninety megabytes at start-up. Every small
// page touched for the first time is a trap into the kernel, and on a virtual machine often a
// second one into the host: tens of thousands of them cost more than reading and indexing the
// base itself. An array of at least a large page is therefore aligned to one, and the system is
// asked to back it with large pages (on Linux; elsewhere this is plain memory).
void* AllocateLarge(std::size_t bytes);
void FreeLarge(void* p, std::size_t bytes) noexcept;

template <typename T>
struct LargePageAllocator {
  using value_type = T;
  LargePageAllocator() = default;
  template <typename U>
  LargePageAllocator(const LargePageAllocator<U>&) noexcept {}  // NOLINT: rebinding
  T* allocate(std::size_t n) { return static_cast<T*>(AllocateLarge(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { FreeLarge(p, n * sizeof(T)); }
  friend bool operator==(const LargePageAllocator&, const LargePageAllocator&) { return true; }
};

template <typename T>
using LargeVector = std::vector<T, LargePageAllocator<T>>;

}  // namespace tav
