#pragma once
// Matrix's wall: it rises where it was placed, stands for its time, sinks in
// 2 s and returns to the pool. What it blocks is its colliders.
#include <vector>

#include <engine/scene/Component.h>

namespace engine {
class Animator;
}

class MatrixWall : public engine::Component {
 public:
  std::vector<engine::Animator*> anims;  // every animator among the children, found at creation

  void Action(float time);

 public:  // hooks
  void OnCreate() override;

 private:
  engine::Routine IEAction(float time);
};
