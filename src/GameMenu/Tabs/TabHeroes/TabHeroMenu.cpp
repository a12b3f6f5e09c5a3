/*
 * Switches the sub-pages in one pass that turns the chosen page on and the others off, with the
 * buttons in step.
 */
#include "GameMenu/Tabs/TabHeroes/TabHeroMenu.h"

#include "GameMenu/Tabs/TabHeroes/HeroMenuButtonTab.h"

void TabHeroMenu::OnCreate() {
  SceneSingleton::OnCreate();
  SelectTab(0);
}

void TabHeroMenu::SelectTab(int index) {
  // A bad index or a page that is gone changes nothing, so the page now showing is not hidden.
  if (!GetTab(index)) return;
  for (std::size_t k = 0; k < tabs.size(); ++k) {
    const bool chosen = static_cast<int>(k) == index;
    if (engine::GameObject* page = tabs[k].get()) page->SetActive(chosen);
    if (k < buttons.size())
      if (HeroMenuButtonTab* button = buttons[k].get()) button->Activate(chosen);
  }
  tabSelected_ = GetTab(index);
}

engine::GameObject* TabHeroMenu::GetTab(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= tabs.size()) return nullptr;
  return tabs[static_cast<std::size_t>(index)].get();
}
