#include "Scripts/ObjectPooling/FreeList.h"

#include "Scripts/ObjectPooling/ObjectPooled.h"

void FreeList::Push(ObjectPooled& pooled) {
  if (pooled.listed_) return;
  if (count_ == ring_.size()) {
    // Full: unroll into a larger ring, oldest first.
    std::vector<engine::Ref<ObjectPooled>> grown;
    grown.reserve(ring_.empty() ? 16 : 2 * ring_.size());
    for (std::size_t i = 0; i < count_; ++i) grown.push_back(ring_[(head_ + i) % ring_.size()]);
    grown.resize(grown.capacity());
    ring_.swap(grown);
    head_ = 0;
  }
  ring_[(head_ + count_) % ring_.size()] = engine::Ref<ObjectPooled>(&pooled);
  ++count_;
  pooled.listed_ = true;
}

ObjectPooled* FreeList::PopFront() {
  while (count_ > 0) {
    engine::Ref<ObjectPooled>& slot = ring_[head_];
    ObjectPooled* pooled = slot.get();
    slot = {};
    head_ = (head_ + 1) % ring_.size();
    --count_;
    // Instances destroyed by other means than deactivation read as gone and are skipped.
    if (pooled) {
      pooled->listed_ = false;
      return pooled;
    }
  }
  return nullptr;
}
