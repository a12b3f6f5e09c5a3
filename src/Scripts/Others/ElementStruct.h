#pragma once
// Rows of a list, taken from the scene's pool under `parent`. Owners Clear and
// then GenerateObject once per row each time they rebuild the list.
#include <vector>

#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>

struct ElementStruct {
  const engine::Template* source = nullptr;
  engine::Transform* parent = nullptr;
  std::vector<engine::GameObject*> objs;

  engine::GameObject* GenerateObject();
  // Deactivates every row handed out and returns it to its pool.
  void Clear();
};
