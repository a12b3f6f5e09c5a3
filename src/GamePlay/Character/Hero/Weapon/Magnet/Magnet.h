#pragma once
// The hero's pickup collector: a trigger circle of 1.5 that the magnet talent
// widens; a pickup that touches it starts flying to the hero.
#include <engine/physics/ITriggerListener.h>
#include <engine/scene/Component.h>

#include "Scripts/Others/EventListener.h"

namespace engine {
class CircleCollider2D;
}
class MagnetDatabase;

class Magnet : public engine::Component, public engine::ITriggerListener {
 public:
  engine::CircleCollider2D* col = nullptr;
  float range = 1.5f;
  const MagnetDatabase* database = nullptr;

  float Range() const { return range; }
  void Range(float value);
  void OnTalentChanged(const std::any& payload);
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  EventListener listener_;
};
