/*
 * Shows the team of the selected main hero and edits it. The team is not kept here: Setup, AddSlot
 * and RemoveSlot read it from GameDatas for the current main hero, and an edit changes a copy and
 * stores the whole list back. The two events registered in OnStart then lead to Setup, which
 * redraws the slots.
 */
#include "GameMenu/Boards/BoardHeroTeam/BoardHeroTeam.h"

#include <algorithm>

#include <engine/scene/Template.h>

#include "GameMenu/Boards/BoardHeroTeam/HeroTeamSlot.h"
#include "GameMenu/UIs/ShowObject.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/ObjectRenderer/ObjectRenderer.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextColor.h"

void BoardHeroTeam::OnCreate() {
  slots.clear();
  for (HeroTeamSlot* slot : gameObject()->GetComponentsInChildren<HeroTeamSlot>(true)) slots.emplace_back(slot);
}

void BoardHeroTeam::OnStart() {
  Setup();
  events_.Listen({EventID::HeroesTeamChanged, EventID::HeroUsedChanged}, [this] { Setup(); });
}

void BoardHeroTeam::Setup() {
  const HeroID mainHero = GameDatas::heroSelected();
  const std::vector<HeroTeamStruct> team = GameDatas::GetHeroesTeam(mainHero);
  for (const auto& ref : slots) {
    HeroTeamSlot* slot = ref.get();
    if (!slot) continue;
    // Matched by slot number and not by position, so the saved list may have gaps and stand in any
    // order. A slot without an entry is set up with null.
    const auto it = std::find_if(team.begin(), team.end(),
                                 [slot](const HeroTeamStruct& m) { return m.slot == slot->slotIndex(); });
    slot->Setup(it == team.end() ? nullptr : ResourcesData::GetHeroDatabase(it->heroID));
  }
  // Each team entry counts for 5, so a team of 3 shows 15.
  if (noticeText)
    noticeText->text(StringFormat::Format(
        language::LanguageManager::GetText("notice_hero_team_ability"),
        {StringFormat::Format("<color=#{0}>{1}</color>",
                              {TextColor::damageColor, std::to_string(static_cast<int>(team.size()) * 5)})}));
  if (mainRen) {
    const HeroDatabase* hero = ResourcesData::GetHeroDatabase(mainHero);
    mainRen->templateSource(hero ? engine::Templates::Find(hero->preview) : nullptr);
  }
  ShowObject(highlight, true);
}

void BoardHeroTeam::AddSlot(int slotIndex, HeroID heroID) {
  const HeroID mainHero = GameDatas::heroSelected();
  std::vector<HeroTeamStruct> team = GameDatas::GetHeroesTeam(mainHero);
  // The hero's old entry goes first, so a hero cannot hold two slots. With A in slot 1 and B in
  // slot 2, adding A to slot 2 leaves slot 1 empty and drops B from the team.
  std::erase_if(team, [heroID](const HeroTeamStruct& m) { return m.heroID == heroID; });
  const HeroTeamStruct entry{heroID, slotIndex};
  const auto it = std::find_if(team.begin(), team.end(), [slotIndex](const HeroTeamStruct& m) { return m.slot == slotIndex; });
  if (it != team.end()) *it = entry;
  else team.push_back(entry);
  GameDatas::SetHeroesTeam(mainHero, team);
}

void BoardHeroTeam::RemoveSlot(int slotIndex) {
  const HeroID mainHero = GameDatas::heroSelected();
  std::vector<HeroTeamStruct> team = GameDatas::GetHeroesTeam(mainHero);
  const auto it = std::find_if(team.begin(), team.end(), [slotIndex](const HeroTeamStruct& m) { return m.slot == slotIndex; });
  // For a slot with no entry the list is stored back unchanged.
  if (it != team.end()) team.erase(it);
  GameDatas::SetHeroesTeam(mainHero, team);
}

void BoardHeroTeam::ResetTeam() { GameDatas::SetHeroesTeam(GameDatas::heroSelected(), {}); }
