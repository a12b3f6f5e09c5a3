/*
 * Fills one ranked row from an entry and keeps the id that ShowProfile later opens. Rows are
 * pooled, so Setup also hides the parts that do not apply; otherwise a reused row would show an
 * earlier player's medal or icons.
 */
#include "GameMenu/Boards/BoardTournament/TournamentPlayItem.h"

#include <engine/ui/RichText.h>

#include "GameMenu/Boards/BoardProfile/PopupProfilePlayer.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/ServiceManager.h"

void TournamentPlayItem::Setup(int place, const PlayerRankStruct& data) {
  rank = place;
  const bool podium = place >= 1 && place <= 3;
  if (rankIcon) {
    // Place 2 shows medal index 1 and hides the number; place 4 hides the medal and shows "4".
    rankIcon->gameObject()->SetActive(podium);
    if (podium) rankIcon->SetIndex(place - 1);
  }
  if (rankText) {
    rankText->gameObject()->SetActive(!podium);
    rankText->text(std::to_string(place));
  }
  // Another player's name is text: escaped before it reaches the rich-text label.
  if (nameText) nameText->text(engine::ui::EscapeMarkup(data.playerName));
  if (countRescuedText) countRescuedText->text(std::to_string(data.countRescued));
  if (timeText) timeText->text(GameExtension::Display(data.time));
  if (heroUsedItem) {
    const HeroDatabase* hero = ResourcesData::GetHeroDatabase(data.heroUsed);
    heroUsedItem->gameObject()->SetActive(hero != nullptr);
    if (hero) heroUsedItem->Setup(hero->icon);
  }
  if (droneUsedItem) {
    // No drone and a drone without data both end as null, which hides the icon.
    const DroneDatabase* drone = data.droneUsed == DroneID::none ? nullptr : ResourcesData::GetDroneDatabase(data.droneUsed);
    droneUsedItem->gameObject()->SetActive(drone != nullptr);
    if (drone) droneUsedItem->Setup(drone->icon);
  }
  if (avatar) avatar->Setup(data.national);
  id = data.id;
  // Without the empty test, a row without an id would match a user without one.
  const bool mine = !id.empty() && id == ServiceManager::GetUser().id;
  // The podium outranks ownership: the player's own row gets 2 at place 2 but 0 at place 7, where
  // another player's gets 4.
  background = podium ? place : mine ? 0 : 4;
  for (std::size_t i = 0; i < backgrounds.size(); ++i)
    if (backgrounds[i]) backgrounds[i]->SetActive(static_cast<int>(i) == background);
}

void TournamentPlayItem::ShowProfile() { PopupProfilePlayer::Show(id); }
