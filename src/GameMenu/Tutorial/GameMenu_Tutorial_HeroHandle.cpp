/*
 * Walks the player through three taps that put a first point in skill 1 of the selected hero.
 * Upgrade starts the routine and returns its handle for a caller to await.
 */
#include "GameMenu/Tutorial/GameMenu_Tutorial_HeroHandle.h"

#include "GameMenu/Menu/Menu.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/Datas/Characters/HeroDatabase.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/ResourcesData.h"

engine::RoutineHandle GameMenu_Tutorial_HeroHandle::Upgrade() { return StartRoutine(IEUpgrade()); }

engine::Routine GameMenu_Tutorial_HeroHandle::IEUpgrade() {
  const HeroDatabase* hero = ResourcesData::GetHeroDatabase(GameSetup::heroSelected());
  // Only a level of exactly 0 starts the walk, so a hero with a point there ends it at once and
  // the awaiting caller goes on.
  if (!hero || hero->GetLevelSkill(1) != 0) co_return;
  // A walk with a button missing would hold every other button for ever.
  if (!buttonHero.get() || !buttonUpgrade.get() || !buttonUpgradeDamage.get()) co_return;
  co_await HintButton(buttonHero.get(), [] { return Menu::Instance() && Menu::Instance()->IsOpenTab(1); });
  co_await HintButton(buttonUpgrade.get(),
                      [] { return Board_UIs::Instance() && Board_UIs::Instance()->IsBoardOpening("BoardHeroInfomation"); });
  // The hero was fixed at the start, so the condition stays with that hero even if the selection
  // changes.
  co_await HintButton(buttonUpgradeDamage.get(), AfterEvent(EventID::HeroLevelSkillChanged, [hero] { return hero->GetLevelSkill(1) > 0; }));
}
