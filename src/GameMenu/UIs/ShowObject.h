#pragma once
// Shows or hides an object a widget points at; a missing object is left alone.
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>

inline void ShowObject(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}
