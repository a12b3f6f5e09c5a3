#pragma once
#include <string>

// Small builders the interface templates share.
#include <engine/math/Color.h>
#include <engine/math/Vector2.h>
#include <engine/scene/GameObject.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/RectTransform.h>

#include "Scripts/Others/ImageUI.h"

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

// The rank frames of equipment on the object's image: sprite rank - 1.
inline ImageUI* RankFrames(engine::GameObject& o) {
  auto* ranks = o.AddComponent<ImageUI>();
  for (int r = 1; r <= 6; ++r) ranks->sprs.push_back("equipment_rank_" + std::to_string(r));
  ranks->updateImage = false;
  return ranks;
}

}  // namespace templates
