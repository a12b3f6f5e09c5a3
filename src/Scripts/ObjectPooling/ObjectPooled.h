#pragma once
// Carried by every instance the pool made. Deactivating the instance returns
// it to its free list (unless poolOnDisabled is false: then the owner returns
// it with PoolObject, which also detaches it from its parent).
#include <memory>

#include <engine/scene/Component.h>

#include "Scripts/ObjectPooling/FreeList.h"

class ObjectPooled : public engine::Component {
 public:
  bool poolOnDisabled = true;

  void SetPool(const std::shared_ptr<FreeList>& list) { pool = list; }
  // Appends this instance to its free list unless it is there already. Does not deactivate it.
  void PoolObject();

  // The free list this instance belongs to; it ends with the scene's pool manager.
  std::weak_ptr<FreeList> pool;

 private:
  friend class FreeList;
  bool listed_ = false;  // on its free list now

 protected:
  void OnDisable() override;
};
