/*
 * Fills a reward row from a place's gifts and the entry holding it. Without an entry the hero and
 * drone icons are hidden and a place label replaces the name.
 */
#include "GameMenu/Boards/BoardTournament/TournamentRewardItem.h"

#include <algorithm>

#include <engine/ui/RichText.h>

#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Others/StringFormat.h"

void TournamentRewardItem::Setup(const std::vector<std::unique_ptr<Gift>>& gifts,
                                 const std::optional<PlayerRankStruct>& data, int topIndex) {
  if (rewardsList) rewardsList->Setup(gifts);
  // Place 1 gives index 0, and places from 4 on share index 3.
  if (rankIcon) rankIcon->SetIndex(std::clamp(topIndex - 1, 0, 3));
  const HeroDatabase* hero = data ? ResourcesData::GetHeroDatabase(data->heroUsed) : nullptr;
  const DroneDatabase* drone =
      data && data->droneUsed != DroneID::none ? ResourcesData::GetDroneDatabase(data->droneUsed) : nullptr;
  // With no holder, place 4 reads "Top 4", and any place past 5 reads "Top 6 - 50".
  if (playerNameText) {
    if (data) playerNameText->text(engine::ui::EscapeMarkup(data->playerName));
    else if (topIndex <= 5) playerNameText->text("Top " + std::to_string(topIndex));
    else playerNameText->text(StringFormat::Format("Top {0} - {1}", {"6", "50"}));
  }
  if (heroUsedItem) {
    heroUsedItem->gameObject()->SetActive(hero != nullptr);
    if (hero) heroUsedItem->Setup(hero->icon);
  }
  if (droneUsedItem) {
    droneUsedItem->gameObject()->SetActive(drone != nullptr);
    if (drone) droneUsedItem->Setup(drone->icon);
  }
}
