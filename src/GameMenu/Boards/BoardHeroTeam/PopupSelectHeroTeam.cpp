/*
 * Builds the popup's rows from the hero registry each time it is set up, so newly unlocked heroes
 * and team changes show at the next opening.
 */
#include "GameMenu/Boards/BoardHeroTeam/PopupSelectHeroTeam.h"

#include <algorithm>
#include <vector>

#include "GameMenu/Boards/BoardHeroTeam/HeroTeamItem.h"
#include "GameMenu/UIs/ShowObject.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/ResourcesData.h"

void PopupSelectHeroTeam::Setup(HeroID mainHero, int slotIndex) {
  std::vector<const HeroDatabase*> candidates;
  for (const auto& hero : ResourcesData::GetHeroDatabases())
    if (hero && hero->heroID != mainHero && hero->unlocked() && !hero->commingSoon) candidates.push_back(hero.get());
  // The team is read once, before the rows, and only decides their mark: members stay in the list
  // and can be chosen again.
  const std::vector<HeroTeamStruct> team = GameDatas::GetHeroesTeam(mainHero);
  heroStruct.Clear();
  for (const HeroDatabase* hero : candidates) {
    engine::GameObject* row = heroStruct.GenerateObject();
    auto* item = row ? row->GetComponent<HeroTeamItem>() : nullptr;
    if (!item) continue;
    const bool member =
        std::any_of(team.begin(), team.end(), [hero](const HeroTeamStruct& m) { return m.heroID == hero->heroID; });
    item->Setup(hero, slotIndex, member);
  }
  // Judged by the candidates, not by the rows made, so members alone keep the notice hidden.
  ShowObject(notice, candidates.empty());
}
