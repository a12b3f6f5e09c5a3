/*
 * Fills one row from a room entry, and keeps the player's id for the tap that opens the profile.
 * BoardArena takes its rows from a pool, so Setup switches the optional parts both on and off, or
 * a reused row could show parts of its previous player.
 */
#include "GameMenu/Boards/BoardArena/ArenaPlayerItem.h"

#include <engine/ui/RichText.h>

#include "GameMenu/Boards/BoardProfile/PopupProfilePlayer.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/ServiceManager.h"
#include "Scripts/Others/StringFormat.h"

void ArenaPlayerItem::Setup(int place, int projected, const Arena::RankData::Room::PlayerData& data) {
  rank = place;
  rankPlus = projected;
  const bool podium = place >= 1 && place <= 3;
  if (rankIcon) {
    rankIcon->gameObject()->SetActive(podium);
    // Medal sprites count from 0, so place 1 uses index 0.
    if (podium) rankIcon->SetIndex(place - 1);
  }
  if (rankText) {
    rankText->gameObject()->SetActive(!podium);
    rankText->text(std::to_string(place));
  }
  if (rankPlusObjs.size() >= 2) {
    if (rankPlusObjs[0]) rankPlusObjs[0]->SetActive(projected > 0);
    if (rankPlusObjs[1]) rankPlusObjs[1]->SetActive(projected < 0);
  }
  // Another player's name is text: escaped before it reaches the rich-text label.
  if (nameText) nameText->text(engine::ui::EscapeMarkup(data.playerName));
  if (countKilledText)
    countKilledText->text(StringFormat::Format("Killed: {0}", {std::to_string(data.countKilled)}));
  if (timeText) timeText->text(GameExtension::GetDisplay(data.time));
  if (herosUsedItem) {
    const HeroDatabase* hero = ResourcesData::GetHeroDatabase(data.heroSelected);
    // A hero that is not found hides the icon instead of leaving an earlier one.
    herosUsedItem->gameObject()->SetActive(hero != nullptr);
    if (hero) herosUsedItem->Setup(hero->icon);
  }
  if (droneUsedItem) {
    const DroneDatabase* drone =
        data.droneSelected == DroneID::none ? nullptr : ResourcesData::GetDroneDatabase(data.droneSelected);
    droneUsedItem->gameObject()->SetActive(drone != nullptr);
    if (drone) droneUsedItem->Setup(drone->icon);
  }
  id = data.id;
  // An empty id belongs to nobody; without this test, a user with no id would own every entry that
  // lacks one.
  const bool mine = !id.empty() && id == ServiceManager::GetUser().id;
  if (borderMineObj) borderMineObj->SetActive(mine);
  // The podium wins over ownership: the own row gets background 2 at place 2 but 0 at place 7,
  // where another player gets 4.
  SetBackground(podium ? place : mine ? 0 : 4);
  if (avatar) avatar->Setup(data.countryCode);
}

void ArenaPlayerItem::ShowProfile() { PopupProfilePlayer::Show(id); }

void ArenaPlayerItem::SetBackground(int index) {
  for (std::size_t i = 0; i < backgrounds.size(); ++i)
    if (backgrounds[i]) backgrounds[i]->SetActive(static_cast<int>(i) == index);
}
