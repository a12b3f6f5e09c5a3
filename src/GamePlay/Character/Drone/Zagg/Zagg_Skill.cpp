/*
 * Picks the place of the explosion through the finder, then sets one off there with the skill's
 * damage and reach.
 */
#include "GamePlay/Character/Drone/Zagg/Zagg_Skill.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Drone/DroneShots.h"
#include "GamePlay/Character/Drone/Drone_Data.h"
#include "GamePlay/Character/Drone/Zagg/Zagg_Skill_FindTarget.h"
#include "GamePlay/Weapons/SuperBoom.h"
#include "Scripts/Datas/Characters/ZaggData.h"

void Zagg_Skill::OnCreate() {
  Drone_Skill::OnCreate();
  if (!findTarget) findTarget = GetComponentInChildren<Zagg_Skill_FindTarget>(true);
}

// Distances are measured from the finder's own centre, so they agree with the circle that was
// searched.
engine::Vector3 Zagg_Skill::Place() {
  if (findTarget) findTarget->FindTargets(candidates_);
  else candidates_.clear();
  // Past this line findTarget is set, since without it the list is empty, and the loop is sure to
  // find a nearest target.
  if (candidates_.empty()) return transform()->position();
  // The nearest to the hero; of equally near ones the first listed.
  const engine::Vector2 hero = findTarget->posCheck();
  engine::GameObject* nearest = nullptr;
  float best = 0.0f;
  for (engine::GameObject* c : candidates_) {
    const engine::Vector3 p = c->transform().position();
    const float d = engine::Vector2::Distance(hero, {p.x, p.y});
    if (!nearest || d < best) {
      nearest = c;
      best = d;
    }
  }
  return nearest->transform().position();
}

void Zagg_Skill::Action() {
  Drone_Skill::Action();
  const auto* stats = data ? data->Stats<ZaggData>() : nullptr;
  if (!stats) return;
  auto* boom = DroneShots::Take<SuperBoom>(bombSource, Place());
  if (!boom) return;
  boom->damager = Damager(stats->damageSkill, this);
  boom->Range = stats->rangeSkill;
  // The explosion affects the same layers the finder searches.
  if (findTarget) boom->layerTarget = findTarget->layerTarget;
  boom->Fire();
}
