/*
 * Keeps the objects a scene owns in an unordered list where each object records its own slot, so
 * that one can be handed back without a search.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (Transform* t : roots_) out.push_back(t->gameObject());
  return out;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
  object->scene_ = this;
  object->sceneIndex_ = objects_.size();
  objects_.push_back(std::move(object));
}

// The last object fills the gap: releasing slot 1 of 4 moves slot 3 there and renumbers it. Null
// when the recorded slot here holds something else.
std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
  const std::size_t i = object->sceneIndex_;
  if (i >= objects_.size() || objects_[i].get() != object) return nullptr;
  std::unique_ptr<GameObject> out = std::move(objects_[i]);
  if (i + 1 != objects_.size()) {
    objects_[i] = std::move(objects_.back());
    objects_[i]->sceneIndex_ = i;
  }
  objects_.pop_back();
  return out;
}

}  // namespace engine
