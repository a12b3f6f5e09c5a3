/*
 * Runs the base skill first, then places a pooled circle at the drone; without a BlumData record
 * the base part still happens but no circle appears.
 */
#include "GamePlay/Character/Drone/Blum/Blum_Skill.h"

#include "GamePlay/Character/Drone/DroneShots.h"
#include "GamePlay/Character/Drone/Drone_Data.h"
#include "GamePlay/Weapons/ImmortalCircle.h"
#include "Scripts/Datas/Characters/BlumData.h"

void Blum_Skill::Action() {
  Drone_Skill::Action();
  const auto* stats = data ? data->Stats<BlumData>() : nullptr;
  if (!stats) return;
  if (auto* circle = DroneShots::Take<ImmortalCircle>(immortalCircleSource, transform()->position()))
    circle->Action(stats->rangeSkill, stats->timeSkill);
}
