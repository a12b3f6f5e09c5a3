#pragma once
// Small builders the interface templates share.
#include <engine/math/Color.h>
#include <engine/math/Vector2.h>
#include <engine/scene/GameObject.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/RectTransform.h>

namespace templates {

// The object's rect (added when missing), sized.
inline engine::ui::RectTransform* Rect(engine::GameObject& o, engine::Vector2 size) {
  auto* rt = o.GetComponent<engine::ui::RectTransform>();
  if (!rt) rt = o.AddComponent<engine::ui::RectTransform>();
  rt->sizeDelta(size);
  return rt;
}

inline engine::ui::Image* Image(engine::GameObject& o, const char* sprite, engine::Vector2 size,
                                engine::Color color = engine::Color::white()) {
  Rect(o, size);
  auto* image = o.AddComponent<engine::ui::Image>();
  image->sprite(sprite);
  image->color(color);
  return image;
}

inline engine::GameObject* Child(engine::GameObject& parent, const char* name) {
  return engine::GameObject::Create(name, &parent.transform());
}

}  // namespace templates
