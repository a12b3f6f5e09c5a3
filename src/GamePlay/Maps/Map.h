#pragma once
// The playable area of a stage, carried by each map template: the camera and
// the hero stay inside the box of mapArea.
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/scene/Singleton.h>

#include "GamePlay/Maps/Bounds.h"

namespace engine {
class BoxCollider2D;
}

class Map : public engine::SceneSingleton<Map> {
 public:
  engine::BoxCollider2D* mapArea = nullptr;  // template

  Bounds bounds() const;

 public:  // hooks
  void OnCreate() override;
  void OnDestroy() override;

 private:
};
