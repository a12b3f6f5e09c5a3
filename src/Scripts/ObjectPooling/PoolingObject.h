#pragma once
// The take operation behind every pool request.
#include <memory>

#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>

#include "Scripts/ObjectPooling/FreeList.h"

class PoolingObject {
 public:
  // The first free instance of the list, or a new copy of the template (no
  // parent, at the template's own pose) bound to the list; its local scale is
  // reset to 1 and it is activated before it is returned.
  static engine::GameObject* GetFromPool(const std::shared_ptr<FreeList>& freeList, const engine::Template* source);
};
