/*
 * Counts owned equipment at or above an authored rank by walking the ids of each kind, and names
 * that rank in the quest text.
 */
#include "Scripts/Datas/Quests/QuestOwnEquipmentData.h"

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Datas/Equipments/EquipmentRankConverter.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Language/LanguageManager.h"

std::string QuestOwnEquipmentData::describe() const {
  return Describe(language::LanguageManager::GetText("describe_quest_countOwnEquipment"),
                  {std::to_string(max), EquipmentRankConverter::GetRankString(rank)});
}

std::int32_t QuestOwnEquipmentData::current() const {
  std::int32_t count = 0;
  for (const auto& kind : ResourcesData::GetEquipmentDatabases()) {
    if (!kind) continue;
    // With rank 3 wanted, pieces of rank 2, 3 and 5 add 2 to the count.
    for (const std::string& id : kind->GetEquipments())
      if (kind->GetEquipmentProperty(id).rank >= rank) ++count;
  }
  return count;
}

void QuestOwnEquipmentData::ReadOwn(ContentReader& reader) {
  rank = reader.Int("rank");
  // Checked only when the read succeeded, so a failed read gets no second report.
  if (reader.ok() && (rank < 1 || rank > 6)) reader.Error("field \"rank\" must be 1 to 6");
}
