#pragma once
// The chest on a zone barrier: while locked it idles and now and then pops
// (game time); once claimable it idles with its glow on.
#include <string>

#include <engine/anim/SkeletonPlayer.h>
#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>

class ChestZone : public engine::Component {
 public:
  std::string stateIdle = "idle";
  std::string statePop = "pop";
  engine::Ref<engine::GameObject> highlightObj;
  engine::SkeletonPlayer* skeleton = nullptr;

  void Idle();
  void Reward();

 protected:
  void OnCreate() override;

 private:
  engine::Routine IEIdle();
  engine::RoutineHandle routine_;
};
