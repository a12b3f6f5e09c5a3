#pragma once
// The life tracker of an enemy: registered with the wave director while
// active; every deactivation counts as a kill of the run, whatever ended it.
#include <vector>

#include <engine/scene/Component.h>

class Enemy_Manager : public engine::Component {
 public:
  // Every active tracker in the scene, in activation order of the survivors.
  static const std::vector<Enemy_Manager*>& Actives() { return actives_; }

 public:  // hooks
  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline std::vector<Enemy_Manager*> actives_;
};
