/*
 * Swaps the displayed child: the old copy is destroyed and its reference cleared before a null
 * template returns early, so null leaves the holder empty.
 */
#include "Scripts/Others/ObjectRenderer/ObjectRenderer.h"

#include <engine/scene/GameObject.h>

void ObjectRenderer::templateSource(const engine::Template* value) {
  template_ = value;
  if (engine::GameObject* old = shown_.get()) engine::GameObject::Destroy(old);
  shown_.reset();
  if (!value) return;
  engine::GameObject* copy = engine::Instantiate(value, transform());
  // Position and scale are reset to fit the holder; the rotation is left as instantiated.
  copy->transform().localPosition(engine::Vector3::zero());
  copy->transform().localScale(engine::Vector3::one());
  // The whole copy takes the holder's layer, so the board's camera sees it.
  std::vector<engine::Transform*> stack{&copy->transform()};
  // An explicit stack walks the copy's whole tree, since setting the layer on the root alone is
  // not relied on to reach the children.
  while (!stack.empty()) {
    engine::Transform* t = stack.back();
    stack.pop_back();
    t->gameObject()->layer(gameObject()->layer());
    for (engine::Transform* c : t->children()) stack.push_back(c);
  }
  shown_ = copy;
}
