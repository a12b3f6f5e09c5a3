#pragma once
// One hero cell of the heroes page's list: the hero's icon and level, with
// markers for the main hero, the hero being shown and a locked hero. It
// finds its page when it starts and redraws on every change of a hero.
#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Label.h>

#include "GameMenu/UIs/EventRefresh.h"
#include "GameMenu/UIs/INotice.h"

class HeroDatabase;
class TabHeroes;

class HeroInventoryItem : public engine::Component, public INotice {
 public:
  engine::ui::Image* icon = nullptr;
  engine::ui::Label* levelText = nullptr;
  engine::Ref<engine::GameObject> selectedObj, selectingObj, lockObj;
  const HeroDatabase* database = nullptr;

  void Setup(const HeroDatabase* hero);
  void Selecting(bool value);
  void Select();
  // An owned hero other than the one shown, whose next level the gold pays
  // and that is below level 60 (a hero at the top level has nothing to buy).
  bool NoticeActivate() override;
  TabHeroes* tabHeroes() const { return tabHeroes_.get(); }

 protected:
  void OnStart() override;

 private:
  engine::Ref<TabHeroes> tabHeroes_;
  EventRefresh events_;
};
