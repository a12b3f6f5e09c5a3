#pragma once
// Memory for coroutine frames and routine records: blocks are rounded up to a
// size class and, once freed, kept on a free list of that class for the next
// routine, so that starting a routine (a volley, a guard timer) allocates
// nothing once the routines of a scene have run for a while. Blocks larger
// than the largest class go straight to the heap. Each thread keeps its own
// lists; routines run on the main thread.
#include <cstddef>
#include <new>

namespace engine {

class RoutineMemory {
 public:
  static constexpr std::size_t kClassSize = 64;
  static constexpr std::size_t kClasses = 32;  // blocks up to 2 KiB are kept

  static void* Allocate(std::size_t size);
  static void Free(void* block, std::size_t size) noexcept;
  // Blocks on this thread's free lists.
  static std::size_t FreeBlocks();
};

// A standard allocator over RoutineMemory (for the routine records).
template <typename T>
struct RoutineAllocator {
  using value_type = T;
  RoutineAllocator() = default;
  template <typename U>
  RoutineAllocator(const RoutineAllocator<U>&) noexcept {}  // NOLINT: rebinding converts
  T* allocate(std::size_t n) { return static_cast<T*>(RoutineMemory::Allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { RoutineMemory::Free(p, n * sizeof(T)); }
  template <typename U>
  bool operator==(const RoutineAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace engine
