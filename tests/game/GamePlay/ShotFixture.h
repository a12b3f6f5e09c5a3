#pragma once
// A bare scene with the stage's layers and collision matrix, physics, the
// animator and a pool that knows the shot templates; targets are minimal
// actors (health, shield, damage intake, a trigger on a kinematic body) that
// count their hits.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include <engine/anim/AnimationSystem.h>
#include <engine/physics/BoxCollider2D.h>
#include <engine/physics/CircleCollider2D.h>
#include <engine/physics/PhysicsSystem2D.h>
#include <engine/physics/PhysicsWorld2D.h>
#include <engine/physics/Rigidbody2D.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>

#include "GamePlay/Weapons/HitEffects.h"
#include "GamePlay/Character/Base_Data.h"
#include "GamePlay/Character/Base_Shield.h"
#include "GamePlay/Character/Base_TakeDamage.h"
#include "GamePlay/Managers/StageLayers.h"
#include "GamePlay/Maps/Wall.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Templates/ShotTemplates.h"
#include "game/GameFixture.h"

namespace gametest {

struct Target {
  engine::GameObject* object = nullptr;
  Base_Data* data = nullptr;
  int hits = 0;
  float lost() const { return data->maxHp - data->hp; }
};

class ShotFixture : public GameFixture {
 public:
  void SetUp() override {
    GameFixture::SetUp();
    eng().AddSystem<engine::PhysicsSystem2D>();
    eng().AddSystem<engine::AnimationSystem>();
    StageLayers::Setup(eng().ActiveScene()->Extension<engine::PhysicsWorld2D>());
    templates::RegisterShotTemplates();
    auto* holder = engine::GameObject::Create("PoolingManager");
    holder->SetActive(false);
    auto* pool = holder->AddComponent<PoolingManager>();
    for (const engine::Template* t : engine::Templates::All()) pool->sources.push_back(t);
    holder->SetActive(true);
  }

  // A target of `health` on the enemy layer (or another) with a trigger of radius 0.4.
  Target& MakeTarget(engine::Vector3 at, float health = 1000.0f, int layer = StageLayers::Enemy) {
    auto* o = engine::GameObject::Create("Target");
    o->layer(layer);
    o->transform().position(at);
    auto* data = o->AddComponent<Base_Data>();
    data->healthy = health;
    o->AddComponent<Base_Shield>();
    auto* receiver = o->AddComponent<Base_TakeDamage>();
    o->AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Kinematic);
    o->AddComponent<engine::CircleCollider2D>(0.4f)->isTrigger(true);
    data->OnObjectInited();
    Target& t = targets_.emplace_back(Target{o, data, 0});
    receiver->onHitted.Add([&t] { ++t.hits; });
    return t;
  }

  // A wall (solid box) on the wall layer, its right axis along its length.
  static engine::GameObject* MakeWall(engine::Vector3 at, engine::Vector2 size, bool reflects = true) {
    auto* o = engine::GameObject::Create("Wall");
    o->layer(StageLayers::Wall);
    o->transform().position(at);
    o->AddComponent<engine::BoxCollider2D>(size);
    if (reflects) o->AddComponent<Wall>();
    return o;
  }

  static engine::GameObject* Take(const std::string& name, engine::Vector3 at) {
    return PoolingManager::GetObjectPooled(name, at);
  }
  // Active copies of a template's objects in the scene (its effects, for one).
  // Live effects of that template: objects, or sparks when it is a particle kind.
  int Live(const std::string& name) {
    int n = HitEffects::Instance() ? HitEffects::Instance()->alive(name) : 0;
    for (engine::GameObject* o : eng().ActiveScene()->GetRootGameObjects())
      if (o->name() == name && o->activeInHierarchy()) ++n;
    return n;
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

 private:
  std::deque<Target> targets_;  // stable: the hit counters refer to them
};

}  // namespace gametest
