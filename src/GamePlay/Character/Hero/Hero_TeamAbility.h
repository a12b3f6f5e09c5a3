#pragma once
// What the hero's team companions grant the hero: 5 % less damage per
// companion (read by the hero's damage intake) and the team badge.
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/Object.h>

#include "Scripts/Datas/HeroTeamStruct.h"

class Hero_TeamAbility : public engine::Component {
 public:
  static constexpr float kResistancePerMember = 5.0f;
  static constexpr int kSlots = 8;

  engine::Ref<engine::GameObject> highlightObj;  // template: the team badge
  float percentageDamageResistance = 0.0f;

  // The members that take a place: slots 1 to 8, the first entry of each slot.
  // A saved team is outside data (a cloud restore writes it), so repeated or
  // stray slots never count twice.
  static std::vector<HeroTeamStruct> Members(const std::vector<HeroTeamStruct>& saved);
  // 5 per member, never above what the 8 places give.
  static float Resistance(const std::vector<HeroTeamStruct>& saved);

 public:  // hooks
  void OnStart() override;
};
