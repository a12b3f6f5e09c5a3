/*
 * Keeps a ring of axes whose look comes from the talent level and whose motion comes from the
 * frame time. A talent event sets count, size and damage on the axes; Attack restarts the spiral
 * and schedules the hiding; OnUpdate places the axes. All axes share delta and range, so resetting
 * these two resets the whole ring.
 */
#include "GamePlay/Character/Hero/Weapon/Axe/Axe_Attack.h"

#include <cmath>

#include <engine/core/Time.h>
#include <engine/math/Mathf.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Weapon/Axe/Axe.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/AxeDatabase.h"

void Axe_Attack::OnCreate() {
  Weapon_Attack::OnCreate();
  database = dynamic_cast<const AxeDatabase*>(ResourcesData::GetTalentDatabase(TalentID::axe));
}

void Axe_Attack::OnStart() {
  Weapon_Attack::OnStart();
  Listen([this](const std::any& payload) { OnTalentChanged(payload); });
  // active() stays false until an event brings a valid axe level.
  Activate(false);
}

float Axe_Attack::timeAttack() const { return timeAttackMultiply * (database ? database->timeLoad : 1.0f); }
float Axe_Attack::timeLife() const { return timeLifeMultiply * (database ? database->timeLife : 1.0f); }

Damager Axe_Attack::damager() { return Damager(heroDamage() * (database ? database->ratioDamage : 0.0f), this); }

void Axe_Attack::CountAxe(int value) {
  countAxe = value;
  // Axes past the count are hidden; a count above the list's length just shows them all.
  for (std::size_t i = 0; i < axes.size(); ++i)
    if (axes[i]) axes[i]->gameObject()->SetActive(static_cast<int>(i) < value);
}

void Axe_Attack::Activate(bool value) {
  activate = value;
  if (axeParent) axeParent->SetActive(value);
}

// Hides the ring but leaves `activate` set, so the weapon still counts as active between attacks.
void Axe_Attack::DeactiveAxe() {
  if (axeParent) axeParent->SetActive(false);
}

void Axe_Attack::OnTalentChanged(const std::any& payload) {
  const auto* id = std::any_cast<TalentID>(&payload);
  if (!id || *id != TalentID::axe || !database || !GamePlay_Data::Instance()) return;
  const int level = GamePlay_Data::GetLevelTalent(TalentID::axe);
  // Both tables are checked before anything changes, so a level missing from one leaves the weapon
  // as it was.
  if (!HasLevel(database->countAxes, level) || !HasLevel(database->sizeAxes, level)) return;
  Activate(true);
  CountAxe(AtLevel(database->countAxes, level));
  size = AtLevel(database->sizeAxes, level);
  // One record, copied to all axes, hidden ones included.
  const Damager hit = damager();
  for (Axe* axe : axes) {
    if (!axe) continue;
    axe->damager = hit;
    axe->transform()->localScale({size, size, size});
  }
  t = timeAttack();
}

void Axe_Attack::Attack() {
  delta = 0.0f;
  range = 0.0f;
  if (axeParent) axeParent->SetActive(true);
  // A hide still pending from the previous attack would cut this ring short.
  CancelInvoke("DeactiveAxe");
  Invoke("DeactiveAxe", timeLife(), [this] { DeactiveAxe(); });
}

void Axe_Attack::OnUpdate() {
  // One step serves angle and radius: at speed 10, half a second after an attack, the ring has
  // turned 5 radians and is 5 units wide in radius.
  const float step = speedRotate * engine::Time::deltaTime();
  delta += step;
  range += step;
  if (countAxe <= 0) return;
  for (int i = 0; i < countAxe && static_cast<std::size_t>(i) < axes.size(); ++i) {
    // Whole degrees, the remainder dropped: seven axes sit at 0, 51, 102, ...
    const float angle = delta + static_cast<float>(i * 360 / countAxe) * engine::Mathf::Deg2Rad;
    // Local positions keep the ring centred on its parent; with four axes, the second sits 90
    // degrees after the first.
    if (axes[static_cast<std::size_t>(i)])
      axes[static_cast<std::size_t>(i)]->transform()->localPosition({range * std::cos(angle), range * std::sin(angle), 0.0f});
  }
}
