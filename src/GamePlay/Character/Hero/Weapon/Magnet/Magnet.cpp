/*
 * Keeps a trigger circle in step with the magnet talent and hands its own transform to the pickups
 * that enter. OnStart() subscribes to talent changes and sets the starting radius, matching events
 * resize the circle through Range(), and OnDestroy() ends the subscription.
 */
#include "GamePlay/Character/Hero/Weapon/Magnet/Magnet.h"

#include <engine/physics/CircleCollider2D.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Items/IPick.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/MagnetDatabase.h"
#include "Scripts/Others/EventDispatcher.h"

void Magnet::OnCreate() {
  col = GetComponent<engine::CircleCollider2D>();
  database = dynamic_cast<const MagnetDatabase*>(ResourcesData::GetTalentDatabase(TalentID::magnet));
}

void Magnet::OnStart() {
  listener_ = EventListener([this](const std::any& payload) { OnTalentChanged(payload); });
  EventDispatcher::AddEvent(EventID::TalentChanged, listener_);
  Range(1.5f);
}

void Magnet::OnDestroy() {
  // The listener captures this, so it must not stay registered once the component is gone.
  if (listener_) EventDispatcher::RemoveEvent(EventID::TalentChanged, listener_);
}

void Magnet::Range(float value) {
  range = value;
  if (col) col->radius(value);
}

void Magnet::OnTalentChanged(const std::any& payload) {
  const auto* id = std::any_cast<TalentID>(&payload);
  if (!id || *id != TalentID::magnet || !database || !GamePlay_Data::Instance()) return;
  const int level = GamePlay_Data::GetLevelTalent(TalentID::magnet);
  // Levels count from 1 and entries from 0: level 3 reads ranges[2]. A level outside the array
  // leaves the radius alone.
  if (level >= 1 && static_cast<std::size_t>(level) <= database->ranges.size())
    Range(database->ranges[static_cast<std::size_t>(level - 1)]);
}

void Magnet::OnTriggerEnter2D(engine::Collider2D& other) {
  if (auto* pick = other.gameObject()->GetComponent<IPick>()) pick->Pick(transform());
}
