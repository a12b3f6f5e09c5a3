#pragma once
#include <string>

// Small builders the interface templates share.
#include <engine/math/Color.h>
#include <engine/math/Vector2.h>
#include <engine/scene/GameObject.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Label.h>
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

// A label of a list row: one line, vertically centred, not a click target.
inline engine::ui::Label* ListLabel(engine::GameObject& parent, const char* name, engine::Vector2 pos,
                                   engine::Vector2 size, float fontSize, engine::Color color,
                                   engine::ui::Label::HAlign align = engine::ui::Label::HAlign::Left) {
  auto* o = Child(parent, name);
  Rect(*o, size)->anchoredPosition(pos);
  auto* label = o->AddComponent<engine::ui::Label>();
  label->fontSize = fontSize;
  label->color(color);
  label->hAlign = align;
  label->vAlign = engine::ui::Label::VAlign::Middle;
  label->raycastTarget = false;
  return label;
}

// An image of a list row at `pos`, not a click target.
inline engine::GameObject* ListMark(engine::GameObject& parent, const char* name, const char* sprite, engine::Vector2 pos,
                                   engine::Vector2 size, engine::Color color) {
  auto* o = Child(parent, name);
  Image(*o, sprite, size, color)->raycastTarget = false;
  o->GetComponent<engine::ui::RectTransform>()->anchoredPosition(pos);
  return o;
}

// The rank frames of equipment on the object's image: sprite rank - 1.
inline ImageUI* RankFrames(engine::GameObject& o) {
  auto* ranks = o.AddComponent<ImageUI>();
  for (int r = 1; r <= 6; ++r) ranks->sprs.push_back("equipment_rank_" + std::to_string(r));
  ranks->updateImage = false;
  return ranks;
}

}  // namespace templates
