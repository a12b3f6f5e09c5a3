#pragma once
// The talent wheel's pointer. A turn waits half a real second, speeds up over
// 50 frames, runs at full speed for `timeLife` real seconds, catches up to
// where the slow-down must begin and slows down over 200 frames so that it
// stops exactly on the target angle. Steps are per frame (the stage is paused
// while the wheel turns); angles are degrees about the depth axis.
#include <engine/core/Event.h>
#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>

namespace engine {
class Animator;
class Transform;
}  // namespace engine

class Spin : public engine::Component {
 public:
  engine::Transform* pointer = nullptr;
  engine::Animator* logoAnim = nullptr;  // "run" while turning, "idle" at rest
  float speed = 1.0f;
  int direction = 1;      // +1 toward increasing angles
  float timeLife = 2.0f;  // real seconds at full speed
  float angle = 0.0f;     // the current turn's target
  engine::Event<float> onSpin;

  bool spining() const { return spining_; }
  void Action(float target);
  engine::Routine IEAction(float target);
  void Skip();
  // The pointer at the whole-degree part of `value`, in [0, 360).
  void SetAngle(double value);
  // The pointer's rotation in whole degrees, 0 to 359.
  int PointerAngle() const;

 public:  // hooks
  void OnDisable() override;

 private:
  void PlayLogo(const char* state);
  bool spining_ = false;
};
