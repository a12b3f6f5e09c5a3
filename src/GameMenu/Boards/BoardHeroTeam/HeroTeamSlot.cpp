/*
 * Links a slot of the board to its figure and to the shared popup. Select passes the popup the
 * current main hero and this slot's number, so a choice made there comes back to the right slot.
 */
#include "GameMenu/Boards/BoardHeroTeam/HeroTeamSlot.h"

#include <engine/scene/Template.h>

#include "GameMenu/Boards/BoardHeroTeam/PopupSelectHeroTeam.h"
#include "Scripts/Datas/Characters/HeroDatabase.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Others/ObjectRenderer/ObjectRenderer.h"

void HeroTeamSlot::Setup(const HeroDatabase* hero) {
  if (ren) ren->templateSource(hero ? engine::Templates::Find(hero->preview) : nullptr);
}

void HeroTeamSlot::Select() {
  if (!popupSelectHeroTeam) return;
  popupSelectHeroTeam->gameObject()->SetActive(true);
  popupSelectHeroTeam->Setup(GameDatas::heroSelected(), slotIndex());
}
