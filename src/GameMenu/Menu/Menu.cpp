/*
 * SelectTab does the switching: it walks the pages once, sets page and button together, and
 * records the chosen page last. IsOpenTab compares against that record.
 */
#include "GameMenu/Menu/Menu.h"

#include "GameMenu/Menu/IMenuItem.h"
#include "Scripts/BoardUIs/Boards/GameNotice.h"

namespace {
IMenuItem* PageOf(engine::GameObject* page) { return page ? page->GetComponent<IMenuItem>() : nullptr; }
}  // namespace

void Menu::OnCreate() {
  SceneSingleton::OnCreate();
  // The query captures nothing and looks the menu up on each call, so it answers false when there
  // is no menu.
  GameNotice::SetShopOpenQuery([] {
    const Menu* menu = Instance();
    return menu && menu->IsOpenTab(0);
  });
}

void Menu::OnStart() { SelectTab(2); }

void Menu::SelectTab(int tabIndex) {
  if (tabIndex < 0) return;
  if (static_cast<std::size_t>(tabIndex) >= tabs.size()) {
    GameNotice::PushNoticeCommingSoon();
    return;
  }
  for (std::size_t k = 0; k < tabs.size(); ++k) {
    const bool chosen = static_cast<int>(k) == tabIndex;
    engine::GameObject* page = tabs[k].get();
    if (page) page->SetActive(chosen);
    if (k < menuUIs.size())
      if (MenuUIItem* button = menuUIs[k].get()) button->Activate(chosen);
    if (!chosen) continue;
    // During OnBegin and OnClose tabSelected_ still names the old page. Going from tab 1 to 2, the
    // old page is already inactive when it gets OnClose; from 2 to 1 it is still active.
    if (IMenuItem* item = PageOf(page)) item->OnBegin();
    engine::GameObject* old = tabSelected_.get();
    if (old && old != page)
      if (IMenuItem* item = PageOf(old)) item->OnClose();
    tabSelected_ = page;
  }
}

engine::GameObject* Menu::GetTab(int tabIndex) const {
  if (tabIndex < 0 || static_cast<std::size_t>(tabIndex) >= tabs.size()) return nullptr;
  return tabs[static_cast<std::size_t>(tabIndex)].get();
}

bool Menu::IsOpenTab(int tabIndex) const {
  engine::GameObject* page = GetTab(tabIndex);
  return page && page == tabSelected_.get();
}
