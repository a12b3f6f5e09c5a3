#pragma once
// Megan: a white flash and a shake, the skill damage on everything within 40
// that stands inside the camera's view, then IsSkilling for the skill's time
// (the chain saw fires faster and harder) with her angry look and a draining
// ring. A press restarts it.
#include <vector>

#include <engine/math/Vector3.h>
#include <engine/scene/Layers.h>
#include <engine/scene/Object.h>

#include "GamePlay/Character/Hero/Hero_Skill.h"

namespace engine {
class Animator;
class Camera;
class Collider2D;
}  // namespace engine

class Megan_Skill : public Hero_Skill {
 public:
  engine::LayerMask layerTarget;               // template
  engine::Ref<engine::GameObject> angryObj;    // template
  engine::Ref<engine::GameObject> loaderObj;   // template
  LoaderArc* loader = nullptr;                 // template
  engine::Animator* anim = nullptr;            // template: states "skill" and "idle"
  engine::Camera* camView = nullptr;           // the camera "main", found on the first frame

  float timeAction() const;
  void Action() override;
  void DamageScreen();
  // Strictly inside the view of camView.
  bool IsInScreen(engine::Vector3 position) const;
  void IsSkilling(bool value) override;
  bool IsSkilling() const override { return Hero_Skill::IsSkilling(); }
  void OnObjectDestroyed() override { IsSkilling(false); }

 public:  // hooks
  void OnStart() override;

 private:
  engine::Routine IEAction();
  std::vector<engine::Collider2D*> colliders_;
};
