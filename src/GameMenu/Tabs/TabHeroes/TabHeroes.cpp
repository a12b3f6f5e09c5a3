/*
 * Draws the page for one hero and turns its buttons into actions on that hero. The ways in all end
 * in the ShowHero that takes the hero's data: the saved choice when the page begins, a tapped
 * cell, or a hero event that redraws the same hero. That call sets `database`, which the button
 * actions then read.
 */
#include "GameMenu/Tabs/TabHeroes/TabHeroes.h"

#include <engine/scene/Template.h>

#include "GameMenu/Boards/BoardHeroInfomation/BoardHeroInfomation.h"
#include "GameMenu/Tabs/TabHeroes/HeroInventoryItem.h"
#include "GameMenu/UIs/ShowObject.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/Datas/Characters/HeroDatabase.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Loading/LoadingManager.h"
#include "Scripts/Others/EventDispatcher.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/ObjectRenderer/ObjectRenderer.h"
#include "Scripts/Others/RemoteConfigClient.h"

// Read once at creation; each later draw of the team button uses the stored answer.
void TabHeroes::OnCreate() { enabledHeroTeam = RemoteConfigClient::GetBool(RemoteConfigID::enabled_hero_team); }

void TabHeroes::OnStart() {
  events_.Listen({EventID::HeroUnlocked, EventID::HeroLevelChanged, EventID::HeroUsedChanged,
                  EventID::HeroLevelSkillChanged},
                 [this] { OnChanged(); });
}

void TabHeroes::OnBegin() { ShowHero(ResourcesData::GetHeroDatabase(GameDatas::heroSelected())); }

void TabHeroes::ShowHero(HeroInventoryItem* item) {
  if (!item || !item->database || item->database->commingSoon) return;
  // The old marker goes off before the new one goes on, so a second tap on the same cell leaves it
  // marked.
  if (HeroInventoryItem* previous = itemSelected.get()) previous->Selecting(false);
  item->Selecting(true);
  itemSelected = item;
  ShowHero(item->database);
}

void TabHeroes::ShowHero(const HeroDatabase* hero) {
  database = hero;
  if (!hero) return;
  // Posted after `database` is set, so a listener that reads the page finds the new hero. It also
  // goes out on a redraw of the same hero, and is not among the events this page listens to, which
  // would make it redraw without end.
  EventDispatcher::PostEvent(EventID::HeroShowingChanged);
  if (preview) preview->templateSource(engine::Templates::Find(hero->preview));
  if (levelText) levelText->text(std::to_string(hero->level()));
  if (auto stats = hero->GetData()) {
    if (damageText) damageText->text(GameExtension::ToText(stats->damage));
    if (hpText) hpText->text(GameExtension::ToText(stats->maxHp));
  }
  const bool unlocked = hero->unlocked();
  // A locked hero gets unlock and try; an owned one gets upgrade, plus the select button, or the
  // selected marker if it is already the main hero.
  ShowObject(buttonUpgrade, unlocked);
  ShowObject(buttonUnlock, !unlocked);
  ShowObject(buttonTry, !unlocked);
  ShowObject(buttonTeamMatch, unlocked && enabledHeroTeam);
  ShowObject(buttonSelect, unlocked && !hero->used());
  ShowObject(selectedObj, unlocked && hero->used());
}

void TabHeroes::ShowInfomation() {
  Board_UIs* boards = Board_UIs::Instance();
  engine::GameObject* board = boards ? boards->OpenAndReturnBoard("BoardHeroInfomation") : nullptr;
  if (auto* info = board ? board->GetComponent<BoardHeroInfomation>() : nullptr) info->Setup(database);
}

void TabHeroes::Select() {
  if (database) GameDatas::heroSelected(database->heroID);
}

void TabHeroes::Try() {
  if (!database) return;
  // The load call carries only the scene's name, so the hero, mode and stage are left in GameSetup
  // before it.
  GameSetup::heroTry = database->heroID;
  GameSetup::gameMode = GameMode::tryHero;
  GameSetup::stageSelected = 1;
  LoadingManager::LoadScene("GamePlay");
}

void TabHeroes::TeamMatch() {
  // The shown hero becomes the main one first, since the board is opened without being told a
  // hero.
  Select();
  if (Board_UIs* boards = Board_UIs::Instance()) boards->OpenBoard("BoardHeroTeam");
}

bool TabHeroes::NoticeActivate() {
  return database && database->unlocked() && GameDatas::Gold() >= database->priceUpgrade() &&
         database->level() < BoardHeroInfomation::kLevelMax;
}
