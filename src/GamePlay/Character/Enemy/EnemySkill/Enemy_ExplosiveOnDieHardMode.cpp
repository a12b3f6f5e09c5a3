#include "GamePlay/Character/Enemy/EnemySkill/Enemy_ExplosiveOnDieHardMode.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_TakeDamage.h"
#include "GamePlay/Character/Damager.h"
#include "GamePlay/Weapons/ShotHit.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Others/RemoteConfigClient.h"

bool Enemy_ExplosiveOnDieHardMode::Active() {
  return RemoteConfigClient::GetNumber(RemoteConfigID::type_very_hard_mode) == 1.0 &&
         GameSetup::gameMode == GameMode::normal && GameSetup::gameLevel == GameLevel::veryhard;
}

void Enemy_ExplosiveOnDieHardMode::OnCreate() {
  if (!Active()) return;
  if (auto* receiver = GetComponent<Base_TakeDamage>()) receiver->onKnockedDown.Add([this] { OnKnockedDown(); });
}

engine::Vector2 Enemy_ExplosiveOnDieHardMode::posCheck() const { return engine::Vector2(transform()->position()); }

void Enemy_ExplosiveOnDieHardMode::OnKnockedDown() {
  ShotHit::Explode(*this, targets_, Damager(damage, this), explosiveSource, rangeExplosive);
}
