/*
 * Moves a fixed set of beams as a turning ring that shrinks onto its centre. TakeLevel() loads the
 * level's values and passes size and damage on to the beams, Attack() rewinds the ring to full
 * radius, and OnUpdate() carries it inward until it is hidden. delta and range hold the ring's
 * state between frames.
 */
#include "GamePlay/Character/Hero/Weapon/LaserVortex/LaserVortex_Attack.h"

#include <algorithm>
#include <cmath>

#include <engine/core/Time.h>
#include <engine/math/Mathf.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Weapon/LaserVortex/LaserVortex.h"
#include "Scripts/Datas/Talents/LaserVortexDatabase.h"

void LaserVortex_Attack::OnCreate() {
  Talent_Attack::OnCreate();
  database = RecordAs<LaserVortexDatabase>();
}

void LaserVortex_Attack::OnStart() {
  Talent_Attack::OnStart();
  Activate(false);
  CountLaserVortex(database ? database->countLaser : 0);
}

void LaserVortex_Attack::CountLaserVortex(int value) {
  countLaserVortex = value;
  // Beams from index value upward are switched off: a value of 5 with seven beams leaves indices 5
  // and 6 inactive.
  for (std::size_t i = 0; i < laserVortexs.size(); ++i)
    if (laserVortexs[i]) laserVortexs[i]->gameObject()->SetActive(static_cast<int>(i) < value);
}

void LaserVortex_Attack::Activate(bool value) {
  activate = value;
  if (laserVortexParent) laserVortexParent->SetActive(value);
}

bool LaserVortex_Attack::TakeLevel(int level) {
  if (!database || !HasLevel(database->sizes, level) || !HasLevel(database->ranges, level) ||
      !HasLevel(database->ratioDamages, level))
    return false;
  size = AtLevel(database->sizes, level);
  rangeMax = AtLevel(database->ranges, level);
  ratioDamage = AtLevel(database->ratioDamages, level);
  Activate(true);
  // Damage is worked out once here and copied to the beams, so a later change in hero damage
  // reaches them when TakeLevel() next runs.
  const Damager hit = damager();
  for (LaserVortex* beam : laserVortexs) {
    if (!beam) continue;
    beam->damager = hit;
    beam->transform()->localScale({size, size, size});
  }
  return true;
}

void LaserVortex_Attack::Attack() {
  delta = 0.0f;
  range = 1.0f;
  if (laserVortexParent) laserVortexParent->SetActive(true);
}

void LaserVortex_Attack::OnUpdate() {
  const float dt = engine::Time::deltaTime();
  // Wrapped at a full turn, so the angle stays small and keeps its float precision however long
  // the game runs.
  delta = std::fmod(delta + speedRotate * dt, 2.0f * engine::Mathf::PI);
  // Held at 0 once the ring is in: nothing changes until the next attack.
  range = std::fmax(range - 0.5f * dt, 0.0f);
  if (range <= 0.0f) {
    // range starts at 0, so a ring that TakeLevel() shows before the first attack is hidden again
    // here.
    if (laserVortexParent && laserVortexParent->activeSelf()) laserVortexParent->SetActive(false);
    return;
  }
  // range loses 0.5 a second: with rangeMax 4 the radius is 4 at the attack, 2 after one second
  // and 0 after two.
  const float r = rangeMax * range;
  // Capped by the list, so a record asking for more beams than the template holds can't index past
  // its end. A count of 0 skips the loop and with it the division by countLaserVortex.
  const int count = std::min(countLaserVortex, static_cast<int>(laserVortexs.size()));
  for (int i = 0; i < count; ++i) {
    // Whole degrees, the remainder dropped: seven beams at 0, 51, 102, ...
    const float angle = delta + static_cast<float>(i * 360 / countLaserVortex) * engine::Mathf::Deg2Rad;
    if (LaserVortex* beam = laserVortexs[static_cast<std::size_t>(i)])
      beam->transform()->localPosition({r * std::cos(angle), r * std::sin(angle), 0.0f});
  }
}
