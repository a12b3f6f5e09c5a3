#pragma once
// The heroes page of the tab bar (tab 1): one hero large (its figure, level,
// damage and health) with the buttons to open its board, unlock it, try it,
// choose it as the main hero and edit its team, above the list of every hero.
// It shows the main hero whenever the page is shown, and redraws on every
// change of a hero's unlock, level, choice or skills.
#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>
#include <engine/ui/Label.h>

#include "GameMenu/Menu/IMenuItem.h"
#include "GameMenu/UIs/EventRefresh.h"
#include "GameMenu/UIs/INotice.h"

class HeroDatabase;
class HeroInventoryItem;
class ObjectRenderer;

class TabHeroes : public engine::Component, public IMenuItem, public INotice {
 public:
  ObjectRenderer* preview = nullptr;
  engine::ui::Label* levelText = nullptr;
  engine::ui::Label* damageText = nullptr;
  engine::ui::Label* hpText = nullptr;
  engine::Ref<engine::GameObject> buttonUpgrade, buttonUnlock, buttonTry, buttonSelect, buttonTeamMatch, selectedObj;
  engine::Ref<HeroInventoryItem> itemSelected;
  const HeroDatabase* database = nullptr;
  bool enabledHeroTeam = false;

  void ShowHero(const HeroDatabase* hero);
  // A cell's choice; a gone cell or a coming-soon hero is ignored.
  void ShowHero(HeroInventoryItem* item);
  // Opens "BoardHeroInfomation" for the hero shown.
  void ShowInfomation();
  void Select();
  // The hero trial: stage 1 with the hero shown, at the chosen difficulty.
  void Try();
  void TeamMatch();
  void OnChanged() { ShowHero(database); }

  void OnBegin() override;
  void OnClose() override {}
  // A shown hero, owned, below level 60, whose next level the gold pays.
  bool NoticeActivate() override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  EventRefresh events_;
};
