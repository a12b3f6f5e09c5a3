#pragma once
// Free instances of one template, oldest returned first, without duplicates.
// A ring that keeps its room: a return and a take cost the same however many
// instances the template has (each instance's ObjectPooled knows whether it
// is listed, so no return walks the list).
#include <cstddef>
#include <vector>

#include <engine/scene/Object.h>

class ObjectPooled;

class FreeList {
 public:
  // Appends the instance unless it is listed already.
  void Push(ObjectPooled& pooled);
  // The oldest listed instance that still exists, taken off the list; null when none.
  ObjectPooled* PopFront();
  std::size_t size() const { return count_; }

 private:
  std::vector<engine::Ref<ObjectPooled>> ring_;
  std::size_t head_ = 0, count_ = 0;
};
