#pragma once
// Advances every enabled Animator and SkeletonPlayer of the loaded scenes once
// per frame, at the engine's Animate point (after the late steps).
//
// The app adds it once, before the first scene loads:
//     engine.AddSystem<engine::AnimationSystem>();
// Animators and players register themselves in OnEnable and leave in
// OnDisable; one enabled during the pass (by an event handler) first runs in
// the next frame; one disabled during the pass is skipped from then on.
#include <cstddef>
#include <vector>

#include "engine/scene/System.h"

namespace engine {

class Animator;
class SkeletonPlayer;

class AnimationSystem : public EngineSystem {
 public:
  AnimationSystem();
  ~AnimationSystem() override;

  void Animate(float deltaTime, float unscaledDeltaTime) override;

  // The system of the current engine, or null (none made, or no engine).
  static AnimationSystem* Find();

  std::size_t animatorCount() const { return liveAnimators_; }
  std::size_t playerCount() const { return livePlayers_; }

  void Register(Animator* animator);
  void Unregister(Animator* animator);
  void Register(SkeletonPlayer* player);
  void Unregister(SkeletonPlayer* player);

 private:
  template <typename T>
  static void Compact(std::vector<T*>& list);

  std::vector<Animator*> animators_;
  std::vector<SkeletonPlayer*> players_;
  std::size_t liveAnimators_ = 0;
  std::size_t livePlayers_ = 0;
  bool animatorsDirty_ = false;
  bool playersDirty_ = false;
};

}  // namespace engine
