/*
 * Carries a shell to its point and splits it into bombs there: Fire starts the flight, and the
 * movement's arrival callback runs Action.
 */
#include "GamePlay/Character/Drone/Zagg/ZaggBoom.h"

#include <cmath>

#include <engine/math/Mathf.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Drone/DroneShots.h"
#include "GamePlay/Character/Hero/Weapon/Bomb/Bomb.h"
#include "Scripts/Others/PointerMovement.h"

void ZaggBoom::OnCreate() {
  if (!movement) movement = GetComponent<PointerMovement>();
}

void ZaggBoom::Fire(engine::Vector3 point) {
  // Without a movement part the shell breaks at once where it stands.
  if (!movement) {
    Action();
    return;
  }
  movement->SetDestination(point, [this] { Action(); });
}

void ZaggBoom::Action() {
  gameObject()->SetActive(false);
  const engine::Vector3 at = transform()->position();
  for (int i = 0; i < countBomb; ++i) {
    auto* bomb = DroneShots::Take<Bomb>(bombSource, at);
    if (!bomb) continue;
    bomb->layerTarget = layerTarget;
    bomb->damager = damager;
    bomb->Range = rangeBomb;
    // Six bombs lie 60 degrees apart; i = 1 lands at about (0.5, 0.87) from the shell.
    const float angle = static_cast<float>(i) * 360.0f / static_cast<float>(countBomb) * engine::Mathf::Deg2Rad;
    bomb->Fire(at + engine::Vector3{std::cos(angle), std::sin(angle), 0.0f});
  }
}
