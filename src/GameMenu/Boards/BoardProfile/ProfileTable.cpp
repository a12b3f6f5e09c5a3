/*
 * Draws one profile into whichever widgets are wired up, then asks the Arena service for the rank,
 * which arrives later than the rest. The stored id ties the parts together: CopyID copies it, and
 * the rank's reply is checked against it.
 */
#include "GameMenu/Boards/BoardProfile/ProfileTable.h"

#include <algorithm>
#include <cmath>

#include <engine/scene/Object.h>

#include "GameMenu/Boards/BoardProfile/CharacterProfileItem.h"
#include "Scripts/Arena/ArenaAPI.h"
#include "Scripts/BoardUIs/Boards/GameNotice.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/ServiceManager.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextIcon.h"

namespace {

// The inner format joins icon and number, and the outer one puts the translated label before them:
// a count of 12 reads as label, colon, icon, 12.
std::string Count(const char* key, const char* icon, std::int32_t count) {
  return StringFormat::Format("{1}: {0}", {StringFormat::Format("{0} {1}", {icon, std::to_string(count)}),
                                           language::LanguageManager::GetText(key)});
}

// One cell per record, in the records' order: the owned ones at their level, the others locked.
template <typename Records, typename Pairs, typename IdOf>
void Fill(ElementStruct& grid, const Records& records, const Pairs& owned, IdOf idOf) {
  // Cells of the profile shown before are dropped first, as the same table can be set up many
  // times.
  grid.Clear();
  for (const auto& record : records) {
    if (!record) continue;
    engine::GameObject* cell = grid.GenerateObject();
    auto* item = cell ? cell->GetComponent<CharacterProfileItem>() : nullptr;
    if (!item) continue;
    // Searches the owned pairs by id, where first is the id and second the level. A record without
    // a pair becomes a locked cell, whose level of 1 is never displayed.
    const auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& pair) { return pair.first == idOf(*record); });
    if (it != owned.end())
      item->Setup(record->icon, it->second, false);
    else
      item->Setup(record->icon, 1, true);
  }
}

}  // namespace

void ProfileTable::Setup(const Profile& profile) {
  id = profile.id;
  // Set without notifying, because the profile board's name field saves every non-empty text its
  // listener hears of; merely showing a profile must not count as typing.
  if (playerNameText) playerNameText->SetTextWithoutNotify(profile.playerName);
  if (levelText) levelText->text(StringFormat::Format("Level {0}", {std::to_string(profile.level)}));
  if (idText) idText->SetPlainText(StringFormat::Format("ID: {0}", {id}));
  // Clamping alone would let a NaN through, so a ratio that is not finite empties the bar; 1.3
  // fills it, -0.2 empties it.
  if (expBar) expBar->fillAmount(std::isfinite(profile.expRatio) ? std::clamp(profile.expRatio, 0.0f, 1.0f) : 0.0f);
  if (flag) flag->Setup(profile.national);
  if (stageText)
    stageText->text(StringFormat::Format(
        "{1}: {0}", {std::to_string(profile.stageUnlocked), language::LanguageManager::GetText("stage_unlocked")}));
  if (starText) starText->text(Count("star_collected", TextIcon::star, profile.starCollected));
  if (goldText) goldText->text(Count("gold_collected", TextIcon::gold, profile.goldCollected));
  if (gemText) gemText->text(Count("gem_collected", TextIcon::gem, profile.gemCollected));
  Fill(heroStruct, ResourcesData::GetHeroDatabases(), profile.heroes, [](const auto& r) { return r.heroID; });
  Fill(droneStruct, ResourcesData::GetDroneDatabases(), profile.drone, [](const auto& r) { return r.droneID; });
  if (!rank) return;
  // Rank 1 shows until the reply comes, and stays if there is no record. Without this reset the
  // previous profile's rank would remain visible meanwhile.
  rank->SetRank(1);
  engine::Ref<ProfileTable> self(this);
  // The lambda keeps its own copy, since the member id changes as soon as another profile is set
  // up.
  const std::string shown = id;
  ArenaAPI::GetPlayerData(id, [self, shown](std::optional<Arena::PlayerData> record) {
    // A reply for a profile no longer shown changes nothing.
    ProfileTable* table = self.get();
    if (table && table->rank && record && table->id == shown) table->rank->SetRank(record->rank);
  });
}

void ProfileTable::CopyID() {
  // A clipboard that refused the id must not be reported as holding it.
  if (ServiceManager::Device().SetClipboardText(id))
    GameNotice::PushNotice("Id has been copied to clip board.");
  else
    GameNotice::PushNotice(language::LanguageManager::GetText("notice_cannotCopyId"));
}
