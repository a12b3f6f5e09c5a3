#pragma once
// A turret gun with a magazine (the main guns of autobot and throne): it keeps
// the first acceptable enemy its finder returns within 7 units, turns toward
// it and, on target, fires one bullet from every muzzle per shot. An empty
// magazine reloads for `timeReload` seconds, shown on the loader bar (white
// and filling while reloading, red when loaded). The gun's talent raises the
// bullets' damage and the magazine size; a bigger magazine takes effect at the
// next reload.
#include <vector>

#include <engine/math/Color.h>
#include <engine/scene/Object.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Damager.h"
#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"
#include "Scripts/Datas/TalentID.h"

namespace engine {
class Animator;
}  // namespace engine
class Base_FindTarget;
class LoaderBar;

class Magazine_Attack : public Weapon_Attack {
 public:
  engine::Animator* anim = nullptr;       // template: plays "attack" at each shot
  engine::Transform* bodyRotate = nullptr;  // template: the turning part
  const engine::Template* bulletSource = nullptr;
  LoaderBar* loader = nullptr;            // template: the magazine / reload bar
  int countFire = 0;
  float timeReload = 4.0f;
  engine::Ref<engine::GameObject> target;
  bool lookTarget = false;
  float ratioDamage = 1.0f;
  int maxFire = 1;

  float timeAttack() const override;
  bool active() const override { return countFire > 0; }
  void OnObjectInited() override;

  int CountFire() const { return countFire; }
  void CountFire(int value);
  bool reloading() const { return reloading_; }

 protected:
  Magazine_Attack(TalentID talent, bool forwardDown) : talent_(talent), forwardDown_(forwardDown) {}
  void Attack() override;
  Damager damager() { return Damager(ratioDamage * heroDamage(), this); }
  // The muzzles and the finder of the gun, set by the gun's creation hook.
  std::vector<engine::Transform*> muzzles_;
  Base_FindTarget* finder_ = nullptr;
  float timeLoad_ = 1.0f;                  // the record's reload
  const std::vector<float>* ratioDamages_ = nullptr;  // the record's arrays
  const std::vector<std::int32_t>* counts_ = nullptr;

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Reload();
  void StepReload();
  void OnTalentChanged(const std::any& payload);

  TalentID talent_;
  bool forwardDown_;
  bool reloading_ = false;
  float reloadLeft_ = 0.0f;
};
