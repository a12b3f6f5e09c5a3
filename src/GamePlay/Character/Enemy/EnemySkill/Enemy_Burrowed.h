#pragma once
// The burrower: farther than 5 units from the hero it stays underground, on
// the layer no hero-side finder searches, with its broken ground shown and
// its "disappear" state; nearer, it comes up ("appear") on its own layer.
#include <engine/scene/Component.h>

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class Enemy_Burrowed : public engine::Component {
 public:
  static constexpr float rangeAppear = 5.0f;
  engine::GameObject* landBroken = nullptr;
  engine::Animator* anim = nullptr;
  int layer = 0;           // its own, taken at creation
  int layerInVisible = 0;  // the layer named "Default"

  bool burrowed() const { return burrowed_; }

 public:  // hooks
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  void Show(bool underground);
  bool burrowed_ = false;
  bool shown_ = false;  // a state has been played since the activation
};
