#include "Scripts/ObjectPooling/ObjectPooled.h"

#include <engine/scene/GameObject.h>

void ObjectPooled::PoolObject() {
  std::shared_ptr<FreeList> list = pool.lock();
  if (!list) return;  // the scene's pool manager is gone (scene unloading)
  list->Push(*this);
  if (!poolOnDisabled) transform()->SetParent(nullptr, true);
}

void ObjectPooled::OnDisable() {
  if (poolOnDisabled) PoolObject();
}
