#pragma once
// The frozen look of a sprite: material values 0 normal, 1 frozen.
#include <array>

#include <engine/render/Renderer.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/scene/Component.h>

class FreezeMaterial : public engine::Component {
 public:
  std::array<engine::MaterialValues, 2> materials;

  void Activate(bool value) {
    if (ren) ren->material = materials[value ? 1 : 0];
  }

 protected:
  void OnCreate() override { ren = GetComponent<engine::SpriteRenderer>(); }

 private:
  engine::SpriteRenderer* ren = nullptr;
};
