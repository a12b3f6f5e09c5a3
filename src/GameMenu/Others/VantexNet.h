#pragma once
// A sweep of light over the menu backdrop: the material's "_OY" runs from
// range.x to range.y at `speed` a real second, rests a random time within
// timeLoop, and starts again; it runs while the game is paused too.
#include <engine/math/Vector2.h>
#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>

#include "Scripts/Others/ImageMaterial.h"

class VantexNet : public engine::Component {
 public:
  engine::Vector2 range{-1, 1};
  engine::Vector2 timeLoop{1, 5};
  float speed = 1.0f;
  ImageMaterial* imageMaterial = nullptr;

 protected:
  void OnCreate() override { imageMaterial = GetComponent<ImageMaterial>(); }
  void OnEnable() override { StartRoutine(IESweep()); }

 private:
  engine::Routine IESweep();
};
