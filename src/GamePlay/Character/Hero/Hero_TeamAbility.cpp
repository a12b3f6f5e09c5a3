/*
 * Works out the resistance once, at start: the saved team is filtered to valid, distinct slots,
 * and the number left sets the percentage and the badge. The static helpers hold no state and can
 * be used without a hero.
 */
#include "GamePlay/Character/Hero/Hero_TeamAbility.h"

#include <algorithm>
#include <array>

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Hero_Data.h"
#include "Scripts/Datas/Characters/HeroDatabase.h"
#include "Scripts/Datas/GameDatas.h"

std::vector<HeroTeamStruct> Hero_TeamAbility::Members(const std::vector<HeroTeamStruct>& saved) {
  std::array<bool, kSlots> taken{};
  std::vector<HeroTeamStruct> members;
  for (const HeroTeamStruct& m : saved) {
    // The range check must come before the indexing below, since slot 0 or 9 would fall outside
    // the 8 entries of taken.
    if (m.heroID == HeroID::none || m.slot < 1 || m.slot > kSlots) continue;
    bool& slot = taken[static_cast<std::size_t>(m.slot - 1)];
    // Slots 1, 1, 3 and 12 leave two members, which gives 10 percent.
    if (slot) continue;
    slot = true;
    members.push_back(m);
  }
  return members;
}

float Hero_TeamAbility::Resistance(const std::vector<HeroTeamStruct>& saved) {
  const float r = kResistancePerMember * static_cast<float>(Members(saved).size());
  return std::clamp(r, 0.0f, kResistancePerMember * kSlots);
}

void Hero_TeamAbility::OnStart() {
  const auto* data = GetComponent<Hero_Data>();
  const HeroDatabase* record = data ? data->database : nullptr;
  percentageDamageResistance = record ? Resistance(GameDatas::GetHeroesTeam(record->heroID)) : 0.0f;
  if (engine::GameObject* badge = highlightObj.get()) badge->SetActive(percentageDamageResistance > 0.0f);
}
