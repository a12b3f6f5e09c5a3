/*
 * Serves small blocks from per-thread, last-in-first-out free lists, one per size class, and falls
 * back to the heap when a list is empty or the size is too large.
 */
#include "engine/routine/RoutineMemory.h"

namespace engine {
namespace {

struct FreeBlock {
  FreeBlock* next;
};

struct Lists {
  FreeBlock* heads[RoutineMemory::kClasses] = {};
  std::size_t count = 0;
};

Lists& ThreadLists() {
  thread_local Lists lists;
  return lists;
}

// The class of a size: 0 for 1..64 bytes, 1 for 65..128, ...; kClasses when too large.
std::size_t ClassOf(std::size_t size) {
  // Size 64 gives 63 / 64 = 0, size 65 gives 1, and 2049 gives 32, which is kClasses.
  const std::size_t c = size == 0 ? 0 : (size - 1) / RoutineMemory::kClassSize;
  return c < RoutineMemory::kClasses ? c : RoutineMemory::kClasses;
}

}  // namespace

void* RoutineMemory::Allocate(std::size_t size) {
  const std::size_t c = ClassOf(size);
  if (c == kClasses) return ::operator new(size);
  Lists& lists = ThreadLists();
  if (FreeBlock* b = lists.heads[c]) {
    lists.heads[c] = b->next;
    --lists.count;
    return b;
  }
  return ::operator new((c + 1) * kClassSize);
}

// The size must fall in the class used at allocation, since nothing in the block records it.
void RoutineMemory::Free(void* block, std::size_t size) noexcept {
  if (!block) return;
  const std::size_t c = ClassOf(size);
  if (c == kClasses) {
    ::operator delete(block);
    return;
  }
  Lists& lists = ThreadLists();
  auto* b = static_cast<FreeBlock*>(block);
  b->next = lists.heads[c];
  lists.heads[c] = b;
  ++lists.count;
}

std::size_t RoutineMemory::FreeBlocks() { return ThreadLists().count; }

}  // namespace engine
