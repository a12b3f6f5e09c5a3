#pragma once
// The per-image material values of its image (each image keeps its own, so a
// change touches no other image).
#include <string_view>

#include <engine/math/Vector2.h>
#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/ui/Graphic.h>

class ImageMaterial : public engine::Component {
 public:
  engine::Vector2 mainOffset() {
    engine::ui::Graphic* g = image();
    return g ? g->textureOffset() : engine::Vector2{};
  }
  void mainOffset(engine::Vector2 v) {
    if (engine::ui::Graphic* g = image()) g->textureOffset(v);
  }
  void SetFloat(std::string_view name, float value) {
    if (engine::ui::Graphic* g = image()) g->SetMaterialFloat(name, value);
  }

 private:
  engine::ui::Graphic* image() {
    if (!i) i = GetComponent<engine::ui::Graphic>();
    return i;
  }
  engine::ui::Graphic* i = nullptr;
};
