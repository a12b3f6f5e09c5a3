#pragma once
// The tutorial's pointer hand: presses at one point, slides to another at
// 2 units per real second, lifts, and starts over, in real time so that it
// moves while the stage is paused or frozen. Hint(point) taps in place,
// mirrored on the right-hand side of the view.
#include <string>

#include <engine/math/Vector3.h>
#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>

namespace engine {
class Animator;
}

class Hand : public engine::Component {
 public:
  std::string clipDown = "down";  // animator states, waited for their lengths
  std::string clipUp = "up";
  engine::Ref<engine::GameObject> panel;  // shown with the hand
  engine::Animator* anim = nullptr;

  void Hint(engine::Vector3 p1, engine::Vector3 p2);
  void Hint(engine::Vector3 point);
  void Off();
  bool mirrored() const { return mirrored_; }

 public:  // hooks
  void OnCreate() override;

 private:
  engine::Routine IELoop(engine::Vector3 p1, engine::Vector3 p2);
  float Play(const std::string& state);
  // The point's x from the centre of the view the hand is drawn in.
  float ViewX(engine::Vector3 point) const;
  void Show();

  bool mirrored_ = false;
  engine::RoutineHandle loop_;
};
