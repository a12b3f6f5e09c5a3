/*
 * Aims the weapon body at a target and fires pooled cubes whose size follows the cube talent.
 * OnStart takes the level 1 values and OnTalentChanged replaces them as the talent rises. OnUpdate
 * keeps target and lookTarget current, and Attack fires only when both hold.
 */
#include "GamePlay/Character/Hero/Matrix/Matrix_Attack.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Matrix/Matrix_Attack_FindTarget.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Weapons/Bullet.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/CubeDatabase.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void Matrix_Attack::OnCreate() {
  Weapon_Attack::OnCreate();
  database = dynamic_cast<const CubeDatabase*>(ResourcesData::GetTalentDatabase(TalentID::cube));
  findTarget = GetComponent<Matrix_Attack_FindTarget>();
}

void Matrix_Attack::OnStart() {
  Weapon_Attack::OnStart();
  Listen([this](const std::any& payload) { OnTalentChanged(payload); });
  // The finder has its own Range, so the weapon's range is copied into it.
  if (findTarget) findTarget->Range = range();
  if (database && HasLevel(database->sizes, 1)) size = AtLevel(database->sizes, 1);
  if (database && HasLevel(database->ratioDamages, 1)) ratioDamage = AtLevel(database->ratioDamages, 1);
}

float Matrix_Attack::timeAttack() const { return timeAttackMultiply * (database ? database->timeLoad : 1.0f); }

void Matrix_Attack::OnUpdate() {
  if (!findTarget || !body) return;
  // A target is kept while the finder still accepts it; a new search runs only once it is gone or
  // refused.
  if (!target || !findTarget->AcceptTarget(*target)) target = findTarget->FindTarget();
  if (engine::GameObject* aimed = target.get())
    lookTarget = TurnOnTarget(*body, aimed->transform().position(), 10.0f, 10.0f);
  else
    TurnToHead(*body, head, 10.0f);
}

void Matrix_Attack::Attack() {
  engine::GameObject* aimed = target.get();
  // lookTarget keeps its last value while there is no target, so the target has to be tested as
  // well.
  if (!aimed || !lookTarget || !posAttack) return;
  engine::GameObject* cube = PoolingManager::GetObjectPooled(cubeSource, posAttack->position());
  if (!cube) return;
  // Pooled cubes are reused and may carry an older scale, so the size is set on each shot.
  cube->transform().localScale({size, size, size});
  if (auto* bullet = cube->GetComponent<Bullet>()) {
    bullet->damager = damager();
    bullet->layerTarget = findTarget->layerTarget;
    bullet->Fire(aimed->transform().position());
    PlayShotSound();
  }
}

void Matrix_Attack::OnTalentChanged(const std::any& payload) {
  const auto* id = std::any_cast<TalentID>(&payload);
  if (!id || *id != TalentID::cube || !database || !GamePlay_Data::Instance()) return;
  const int level = GamePlay_Data::GetLevelTalent(TalentID::cube);
  // Both lists must cover the level, so size and damage ratio are replaced together or not at all.
  if (!HasLevel(database->sizes, level) || !HasLevel(database->ratioDamages, level)) return;
  size = AtLevel(database->sizes, level);
  ratioDamage = AtLevel(database->ratioDamages, level);
  ResetAttack();
}
