#pragma once
// A placed vehicle waits, highlighted, for a train head (the hero) to stay on
// it for timeLoad seconds, with the bar counting down; leaving early stops the
// charge. Charged, it joins the head's train and its weapon starts.
#include <engine/physics/ITriggerListener.h>
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>

namespace engine {
class AudioSource;
}
class Knot_Head;
class VehicleLoad;

class Vehicle_Charge : public engine::Component, public engine::ITriggerListener {
 public:
  engine::Ref<engine::GameObject> highlightObj;  // template
  bool initAwake = false;                        // template
  float timeLoad = 2.0f;
  bool used = false;
  float t = 0.0f;
  engine::Ref<Knot_Head> hero;  // the head staying on it
  VehicleLoad* load = nullptr;
  engine::AudioSource* loadingAudio = nullptr;

  bool Used() const { return used; }
  void Used(bool value);
  // Collectable again (called when the spawner places it).
  void Init();

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
  bool HearsTriggerStay() const override { return false; }

 public:  // hooks
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void StopLoadingAudio();
};
