#pragma once
// The map's backdrop follows the scroll at a fraction of its speed: its
// texture offset is the content's travel from where the map started.
#include <engine/math/Vector3.h>
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/scene/Transform.h>

#include "Scripts/Others/ImageMaterial.h"

class BackgroundMenu : public engine::Component {
 public:
  engine::Transform* content = nullptr;
  ImageMaterial* image = nullptr;

 protected:
  void OnStart() override {
    if (content) root = content->localPosition();
  }
  void OnLateUpdate() override {
    if (!content || !image) return;
    const engine::Vector3 d = content->localPosition() - root;
    image->mainOffset({d.x * -0.5f * 0.0005f, d.y * -0.5f * 0.0005f});
  }

 private:
  engine::Vector3 root{};
};
