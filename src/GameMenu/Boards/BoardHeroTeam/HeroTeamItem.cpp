/*
 * Carries one choice from the popup to the board: Setup stores which hero would go into which
 * slot, and Select hands that pair to the board above it in the hierarchy, then closes the popup.
 */
#include "GameMenu/Boards/BoardHeroTeam/HeroTeamItem.h"

#include <string>

#include "GameMenu/Boards/BoardHeroTeam/BoardHeroTeam.h"
#include "GameMenu/Boards/BoardHeroTeam/PopupSelectHeroTeam.h"
#include "GameMenu/UIs/ShowObject.h"
#include "Scripts/Datas/Characters/HeroDatabase.h"
#include "Scripts/Others/StringFormat.h"

void HeroTeamItem::Setup(const HeroDatabase* hero, int slot, bool selected) {
  slotIndex = slot;
  // Slot and id are stored before the null check, so a row set up without a hero holds
  // HeroID::none instead of the id of an earlier use.
  heroID = hero ? hero->heroID : HeroID::none;
  if (!hero) return;
  if (image) {
    image->sprite(hero->icon);
    image->SetNativeSize();
  }
  if (levelText) levelText->text(StringFormat::Format("Lv.{0}", {std::to_string(hero->level())}));
  ShowObject(selectedObj, selected);
}

void HeroTeamItem::Select() {
  if (auto* board = GetComponentInParent<BoardHeroTeam>(true)) board->AddSlot(slotIndex, heroID);
  if (auto* popup = GetComponentInParent<PopupSelectHeroTeam>(true)) popup->Close();
}
