#pragma once
// The menu scene's tab bar; null in scenes without one. Tab 0 is the shop,
// 1 the heroes, 2 home (the stage map). It tells the shared notices whether
// the shop is on screen.
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/scene/Singleton.h>

#include "Scripts/BoardUIs/Boards/GameNotice.h"

class Menu : public engine::SceneSingleton<Menu> {
 public:
  int tabSelected = 2;

  bool IsOpenTab(int tabIndex) const { return tabSelected == tabIndex; }

 protected:
  void OnCreate() override {
    SceneSingleton::OnCreate();
    GameNotice::SetShopOpenQuery([] {
      const Menu* menu = Instance();
      return menu && menu->IsOpenTab(0);
    });
  }
  void OnDestroy() override {
    SceneSingleton::OnDestroy();
  }

 private:
};
