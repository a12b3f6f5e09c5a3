/*
 * Takes a free instance from the list, or instantiates the template when none is left.
 */
#include "Scripts/ObjectPooling/PoolingObject.h"

#include "Scripts/ObjectPooling/ObjectPooled.h"

engine::GameObject* PoolingObject::GetFromPool(const std::shared_ptr<FreeList>& freeList,
                                               const engine::Template* source) {
  ObjectPooled* free = freeList->PopFront();
  engine::GameObject* instance = free ? free->gameObject() : nullptr;
  if (!instance) {
    instance = engine::Instantiate(source);
    if (!instance) return nullptr;
    auto* pooled = instance->GetComponent<ObjectPooled>();
    // The template may carry its own ObjectPooled, whose settings are then kept.
    if (!pooled) pooled = instance->AddComponent<ObjectPooled>();
    // Only new copies are bound; a reused one came from this list.
    pooled->SetPool(freeList);
  }
  instance->transform().localScale(engine::Vector3::one());
  instance->SetActive(true);
  return instance;
}
