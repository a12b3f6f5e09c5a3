#include "Scripts/ObjectPooling/PoolingObject.h"

#include "Scripts/ObjectPooling/ObjectPooled.h"

engine::GameObject* PoolingObject::GetFromPool(const std::shared_ptr<FreeList>& freeList,
                                               const engine::Template* source) {
  engine::GameObject* instance = nullptr;
  // Instances destroyed by other means than deactivation read as gone and are skipped.
  while (!freeList->items.empty() && !instance) {
    instance = freeList->items.front().get();
    freeList->items.erase(freeList->items.begin());
  }
  if (!instance) {
    instance = engine::Instantiate(source);
    if (!instance) return nullptr;
    auto* pooled = instance->GetComponent<ObjectPooled>();
    if (!pooled) pooled = instance->AddComponent<ObjectPooled>();
    pooled->SetPool(freeList);
  }
  instance->transform().localScale(engine::Vector3::one());
  instance->SetActive(true);
  return instance;
}
