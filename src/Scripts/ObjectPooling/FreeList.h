#pragma once
// Free instances of one template, oldest returned first, without duplicates.
#include <vector>

#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>

struct FreeList {
  std::vector<engine::Ref<engine::GameObject>> items;

  bool Contains(const engine::GameObject* o) const {
    for (const auto& r : items)
      if (r.get() == o) return true;
    return false;
  }
};
