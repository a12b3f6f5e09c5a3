/*
 * Turns the saw every frame and, on a separate path, releases bursts of slashes. OnUpdate holds
 * the shared target and steers the body toward it, while Attack merely starts IEFire, a routine
 * that reads the blade's pose, the level fields and the skill state afresh for each slash.
 * Accepted talent events overwrite the defaults that OnStart sets, so they can change a burst
 * already under way.
 */
#include "GamePlay/Character/Hero/Weapon/ChainSaw/ChainSaw_Attack.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Skills/Megan_Skill.h"
#include "GamePlay/Character/Hero/Weapon/ChainSaw/ChainSaw_FindTarget.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Weapons/Slash.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/ChainSawDatabase.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void ChainSaw_Attack::OnCreate() {
  Weapon_Attack::OnCreate();
  findTarget = GetComponent<ChainSaw_FindTarget>();
  skill = GetComponentInParent<Megan_Skill>(true);
  database = dynamic_cast<const ChainSawDatabase*>(ResourcesData::GetTalentDatabase(TalentID::chainSaw));
}

void ChainSaw_Attack::OnStart() {
  Weapon_Attack::OnStart();
  Listen([this](const std::any& payload) { OnTalentChanged(payload); });
  rangeSlash = 5.0f;
  sizeSlash = 1.0f;
  count = 1;
}

bool ChainSaw_Attack::skilling() const { return skill && skill->IsSkilling(); }

float ChainSaw_Attack::timeAttack() const { return timeAttackMultiply * (skilling() ? 0.1f : 1.0f); }

void ChainSaw_Attack::OnUpdate() {
  if (!findTarget || !body) return;
  // A target is kept for as long as the finder accepts it, so the saw does not flit between
  // enemies. An empty target skips AcceptTarget and goes straight to setting Range and searching.
  if (!target || !findTarget->AcceptTarget(*target)) {
    findTarget->Range = range();
    target = findTarget->FindTarget();
  }
  // The saw has no on-target test: it throws its slashes wherever the blade points.
  if (engine::GameObject* aimed = target.get())
    TurnOnTarget(*body, aimed->transform().position(), 20.0f, 0.0f);
  else
    TurnToHead(*body, head, 20.0f);
}

void ChainSaw_Attack::Attack() { Fire(); }

void ChainSaw_Attack::Fire() { StartRoutine(IEFire()); }

engine::Routine ChainSaw_Attack::IEFire() {
  if (!posAttack || !findTarget) co_return;
  for (int i = 0; i < count; ++i) {
    // If the pool gives nothing, that slash is lost but its 0.1 s wait still passes, which keeps
    // the burst's rhythm.
    if (engine::GameObject* o = PoolingManager::GetObjectPooled(slashSource, posAttack->position()))
      if (auto* slash = o->GetComponent<Slash>()) {
        slash->layerTarget = findTarget->layerTarget;
        slash->damager = damager();
        slash->Range = rangeSlash;
        slash->size = sizeSlash * 0.7f;
        slash->Fire(posAttack->up());
        PlayShotSound();
      }
    co_await engine::Wait::Seconds(0.1f);
  }
}

void ChainSaw_Attack::OnTalentChanged(const std::any& payload) {
  const auto* id = std::any_cast<TalentID>(&payload);
  if (!id || *id != TalentID::chainSaw || !database || !GamePlay_Data::Instance()) return;
  const int level = GamePlay_Data::GetLevelTalent(TalentID::chainSaw);
  // All three tables are checked before any field is written, so a level missing from one leaves
  // the previous values together.
  if (!HasLevel(database->sizes, level) || !HasLevel(database->countSlashs, level) ||
      !HasLevel(database->ranges, level))
    return;
  sizeSlash = AtLevel(database->sizes, level);
  count = AtLevel(database->countSlashs, level);
  rangeSlash = AtLevel(database->ranges, level) * 5.0f;
  t = timeAttack();
}
