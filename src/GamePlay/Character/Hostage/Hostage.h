#pragma once
// A hostage waiting at its spot: the live hero standing in its trigger for
// timeLoad seconds (the bar filling meanwhile) rescues it once; leaving
// earlier loses the progress. Its end comes from its clip's "Off" event.
#include <string_view>

#include <engine/anim/AnimationEvent.h>
#include <engine/physics/ITriggerListener.h>
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class HostageFlag;
class LoaderArc;

class Hostage : public engine::Component, public engine::ITriggerListener, public engine::IAnimationEventReceiver {
 public:
  engine::GameObject* loadObj = nullptr;
  LoaderArc* loader = nullptr;
  HostageFlag* flag = nullptr;
  float timeLoad = 6.0f;
  bool used = false;
  engine::Animator* anim = nullptr;
  engine::Ref<engine::GameObject> hero;
  float t = 0.0f;

  bool Used() const { return used; }
  void Used(bool value) { used = value; }
  void Init();
  void Off();
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
  bool HearsTriggerStay() const override { return false; }
  // The clip event "Off" (after "rescued" has played).
  bool OnAnimationEvent(std::string_view name, const engine::AnimationEventArg& arg) override;

 public:  // hooks
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Rescued();
};
