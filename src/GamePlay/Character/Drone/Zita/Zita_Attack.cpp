/*
 * Fires chain shots, and reads the skill's state on each call to decide how fast and at how many
 * targets. The skill itself only switches that state; the extra shots are made here.
 */
#include "GamePlay/Character/Drone/Zita/Zita_Attack.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Drone/DroneShots.h"
#include "GamePlay/Character/Drone/Drone_Data.h"
#include "GamePlay/Character/Drone/Drone_FindTarget.h"
#include "GamePlay/Character/Drone/Zita/Zita_Skill.h"
#include "GamePlay/Weapons/BulletBouncing.h"
#include "Scripts/Datas/Characters/ZitaData.h"

void Zita_Attack::OnCreate() {
  Drone_Attack::OnCreate();
  skill = GetComponent<Zita_Skill>();
}

float Zita_Attack::timeAttack() const {
  // The factor shortens the wait between attacks: 1.5 s becomes 0.3 s while the skill lasts.
  return Drone_Attack::timeAttack() * (skill && skill->IsSkill() ? 0.2f : 1.0f);
}

void Zita_Attack::Attack(engine::GameObject& aim) {
  Fire(aim);
  if (!skill || !skill->IsSkill() || !findTarget) return;
  // The first target thus gets a second shot.
  findTarget->FindTargets(targets_);
  for (engine::GameObject* t : targets_) Fire(*t);
}

void Zita_Attack::Fire(engine::GameObject& aim) {
  auto* bullet = DroneShots::Take<BulletBouncing>(bulletSource, transform()->position());
  if (!bullet) return;
  const auto* stats = data ? data->Stats<ZitaData>() : nullptr;
  bullet->layerTarget = layerTarget();
  bullet->damager = damager();
  bullet->Range = rangeSpread;
  // Without Zita's own data the shot is still fired, with a spread count of 0.
  bullet->Fire(&aim, stats ? stats->countSpread : 0);
}
