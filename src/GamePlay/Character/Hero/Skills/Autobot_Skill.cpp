/*
 * Pairs one blast with a repeating pull on the diamonds. Action starts the pull routine, which
 * shows the magnet and keeps its own countdown, then strikes through the finder cached in
 * OnCreate. Diamonds that appear during a run are caught by a later pull, since the active list is
 * read afresh each time.
 */
#include "GamePlay/Character/Hero/Skills/Autobot_Skill.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Skills/Autobot_Skill_FindTarget.h"
#include "GamePlay/Items/ItemDiamond.h"
#include "Scripts/Datas/Characters/AutobotData.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scripts/Others/AudioManager.h"

void Autobot_Skill::OnCreate() {
  Hero_Skill::OnCreate();
  findTarget = GetComponentInChildren<Autobot_Skill_FindTarget>(true);
}

float Autobot_Skill::timeSkill() const { return TimeOf<AutobotData>(); }

void Autobot_Skill::Action() {
  Hero_Skill::Action();
  StartRoutine(IEAbsorb());
  TakeDamage();
}

void Autobot_Skill::TakeDamage() {
  if (explosiveSource) PoolingManager::GetObjectPooled(explosiveSource, transform());
  HitAll(findTarget);
}

void Autobot_Skill::Absorb() {
  const auto& diamonds = ItemDiamond::Actives();
  // Picking does not change the list, but index it all the same.
  for (std::size_t i = 0; i < diamonds.size(); ++i) {
    ItemDiamond* d = diamonds[i];
    // A picked diamond is passed over, so repeated pulls do not pick it twice.
    if (d->gameObject()->activeInHierarchy() && !d->picked) d->Pick(transform());
  }
}

engine::Routine Autobot_Skill::IEAbsorb() {
  AudioManager::PlaySoundStatic("absorb");
  float t = timeSkill();
  if (engine::GameObject* m = magnetObj.get()) m->SetActive(true);
  Absorb();
  IsSkilling(true);
  co_await engine::Wait::Seconds(2.0f);
  IsSkilling(false);
  // The opening 2 s are not taken from t: with t = 5, pulls come at 0, 2, 3, 4, 5 and 6 s and the
  // magnet hides at 7 s.
  while (t > 0.0f) {
    Absorb();
    co_await engine::Wait::Seconds(1.0f);
    t -= 1.0f;
  }
  if (engine::GameObject* m = magnetObj.get()) m->SetActive(false);
}

void Autobot_Skill::OnObjectDestroyed() {
  if (engine::GameObject* m = magnetObj.get()) m->SetActive(false);
}
