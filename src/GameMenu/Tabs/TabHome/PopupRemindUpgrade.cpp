#include "GameMenu/Tabs/TabHome/PopupRemindUpgrade.h"

#include <engine/scene/GameObject.h>

#include "GameMenu/Menu/Menu.h"
#include "GameMenu/Tabs/TabHeroes/TabHeroes.h"

void PopupRemindUpgrade::Continue() {
  if (Menu* menu = Menu::Instance()) {
    menu->SelectTab(1);
    if (engine::GameObject* page = menu->GetTab(1))
      if (auto* heroes = page->GetComponent<TabHeroes>()) heroes->ShowInfomation();
  }
  gameObject()->SetActive(false);
}

void PopupRemindUpgrade::Ignore() {
  // Hidden first: the action may open a board of its own.
  gameObject()->SetActive(false);
  if (auto action = onIgnore) action();
}
