/*
 * Draws a hero's cell from the hero's data and passes a tap on to the page found among its
 * parents. Setup stores the hero, and the hero events run it again with that same hero. The
 * selecting marker is not part of that redraw; it changes through Selecting, which the page calls.
 */
#include "GameMenu/Tabs/TabHeroes/HeroInventoryItem.h"

#include <string>

#include "GameMenu/Boards/BoardHeroInfomation/BoardHeroInfomation.h"
#include "GameMenu/Tabs/TabHeroes/TabHeroes.h"
#include "GameMenu/UIs/ShowObject.h"
#include "Scripts/BoardUIs/Boards/GameNotice.h"
#include "Scripts/Datas/Characters/HeroDatabase.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Others/StringFormat.h"

void HeroInventoryItem::OnStart() {
  tabHeroes_ = GetComponentInParent<TabHeroes>(true);
  events_.Listen({EventID::HeroUnlocked, EventID::HeroLevelChanged, EventID::HeroUsedChanged,
                  EventID::HeroLevelSkillChanged},
                 [this] { Setup(database); });
}

void HeroInventoryItem::Setup(const HeroDatabase* hero) {
  database = hero;
  if (!hero) return;
  if (icon) {
    icon->sprite(hero->icon);
    icon->SetNativeSize();
  }
  // A hero at level 7 reads "Lv.7"; a coming-soon hero gets an empty caption.
  if (levelText)
    levelText->text(hero->commingSoon ? std::string() : StringFormat::Format("Lv.{0}", {std::to_string(hero->level())}));
  ShowObject(selectedObj, hero->used());
  ShowObject(lockObj, !hero->unlocked());
}

void HeroInventoryItem::Selecting(bool value) { ShowObject(selectingObj, value); }

void HeroInventoryItem::Select() {
  if (database && database->commingSoon) {
    GameNotice::PushNoticeCommingSoon();
    return;
  }
  if (TabHeroes* tab = tabHeroes_.get()) tab->ShowHero(this);
}

bool HeroInventoryItem::NoticeActivate() {
  if (!database || !database->unlocked()) return false;
  const TabHeroes* tab = tabHeroes_.get();
  // The shown hero is left out because the page's own NoticeActivate answers for it.
  if (tab && tab->database == database) return false;
  return GameDatas::Gold() >= database->priceUpgrade() && database->level() < BoardHeroInfomation::kLevelMax;
}
