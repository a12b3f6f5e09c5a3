#pragma once
// One seed of a reward burst: it flies along a curve through a bend point to
// its target, then chases the target's current position, and on arrival runs
// `onEnd` and deactivates (which returns it to the pool). Real time throughout.
#include <functional>
#include <vector>

#include <engine/math/Vector3.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>

namespace BE {

class EffectMove : public engine::Component {
 public:
  // A frame time below this (a zero frame time, a hitch-free fast frame) counts
  // as this, so that a flight always ends within a bounded number of frames.
  static constexpr float kMinFrameTime = 1.0f / 240.0f;
  static constexpr float kArrivedSqr = 0.0000000001f;

  std::function<void()> onEnd;

  void Move(engine::Vector3 positionMediate, engine::Transform* end, float speed);

 protected:
  void OnCreate() override;

 private:
  engine::Routine Fly(engine::Vector3 mediate, engine::Ref<engine::GameObject> target, float speed);

  engine::SpriteRenderer* sprite_ = nullptr;
  std::vector<engine::Vector3> controls_;
  std::vector<engine::Vector3> points_;
};

}  // namespace BE
