#pragma once
// The menu scene's tab bar: one page shown at a time under a row of tab
// buttons. Tab 0 is the shop, 1 the heroes, 2 home (the stage map), 3 the
// vehicles; the scene may place more. It starts on tab 2, and it tells the
// shared notices whether the shop is on screen.
#include <vector>

#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>
#include <engine/scene/Singleton.h>

#include "GameMenu/Menu/MenuUIItem.h"

class Menu : public engine::SceneSingleton<Menu> {
 public:
  // The pages and their buttons, in tab order (the same length).
  std::vector<engine::Ref<engine::GameObject>> tabs;
  std::vector<engine::Ref<MenuUIItem>> menuUIs;
  // The page shown; null before the first selection.
  engine::GameObject* tabSelected() const { return tabSelected_.get(); }

  // Shows page `tabIndex`: OnBegin on the new page, then OnClose on the page
  // it replaces (not when the page shown is chosen again). An index past the
  // pages shows the coming-soon notice and changes nothing.
  void SelectTab(int tabIndex);
  // The page at `tabIndex`; null outside the pages.
  engine::GameObject* GetTab(int tabIndex) const;
  bool IsOpenTab(int tabIndex) const;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Ref<engine::GameObject> tabSelected_;
};
