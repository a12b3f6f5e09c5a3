/*
 * Defines a quest with two authored numbers: `max` is how many vehicles are needed, `level` how
 * far each must be. Progress is recounted on every call.
 */
#pragma once
// Vehicles at `level` or above.
#include "Scripts/Datas/Quests/QuestData.h"
#include "Scripts/Language/LanguageManager.h"

class QuestReachLevelVehicleData : public QuestData {
 public:
  std::int32_t level = 1;

  std::string describe() const override {
    return Describe(language::LanguageManager::GetText("describe_quest_countReachLevelVehicle"),
                    {std::to_string(max), std::to_string(level)});
  }
  std::int32_t current() const override;

 protected:
  void ReadOwn(ContentReader& reader) override;
};
