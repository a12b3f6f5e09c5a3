/*
 * Passes the skill's time to two helpers found among the hero's parents, which do the actual work.
 */
#include "GamePlay/Character/Hero/Skills/Throne_Skill.h"

#include "GamePlay/Character/Hero/Hero_Immune.h"
#include "GamePlay/Character/Hero/Hero_Speedup.h"
#include "Scripts/Datas/Characters/ThroneData.h"

void Throne_Skill::OnCreate() {
  Hero_Skill::OnCreate();
  immune = GetComponentInParent<Hero_Immune>();
  speedup = GetComponentInParent<Hero_Speedup>();
}

float Throne_Skill::timeSkill() const { return TimeOf<ThroneData>(); }

void Throne_Skill::Action() {
  Hero_Skill::Action();
  // One value for both effects; either helper may be absent without stopping the other.
  const float time = timeSkill();
  if (immune) immune->Immunity(time);
  if (speedup) speedup->Speedup(time);
}
