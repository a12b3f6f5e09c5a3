#pragma once
// The shot scene with the area templates, and receivers that tell what they
// were handed.
#include <string>
#include <vector>

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Damager.h"
#include "GamePlay/Character/IDamageable.h"
#include "Templates/AreaTemplates.h"
#include "game/GamePlay/ShotFixture.h"

namespace gametest {

// Keeps the damage of every record it is handed, then lowers the record by
// half, as a receiver with a resistance might.
class GreedyReceiver : public engine::Component, public IDamageable {
 public:
  std::vector<float> taken;
  void TakeDamage(Damager& damager) override {
    taken.push_back(damager.damage);
    damager.damage *= 0.5f;
  }
};

class AreaFixture : public ShotFixture {
 public:
  void SetUp() override {
    // Known before the fixture's pool reads the registry.
    templates::RegisterShotTemplates();
    templates::RegisterAreaTemplates();
    ShotFixture::SetUp();
  }

  static GreedyReceiver* MakeGreedy(engine::Vector3 at, int layer = StageLayers::Enemy) {
    auto* o = engine::GameObject::Create("Greedy");
    o->layer(layer);
    o->transform().position(at);
    o->AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Kinematic);
    o->AddComponent<engine::CircleCollider2D>(0.4f)->isTrigger(true);
    return o->AddComponent<GreedyReceiver>();
  }
};

}  // namespace gametest
