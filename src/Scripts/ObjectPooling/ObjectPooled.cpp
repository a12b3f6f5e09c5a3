#include "Scripts/ObjectPooling/ObjectPooled.h"

#include <engine/scene/GameObject.h>

void ObjectPooled::PoolObject() {
  std::shared_ptr<FreeList> list = pool.lock();
  if (!list) return;  // the scene's pool manager is gone (scene unloading)
  if (!list->Contains(gameObject())) list->items.emplace_back(gameObject());
  if (!poolOnDisabled) transform()->SetParent(nullptr, true);
}

void ObjectPooled::OnDisable() {
  if (poolOnDisabled) PoolObject();
}
