/*
 * Defines a quest whose progress is recounted from the drones themselves, so it keeps no counter
 * or baseline.
 */
#pragma once
// Drones owned.
#include "Scripts/Datas/Quests/QuestData.h"
#include "Scripts/Language/LanguageManager.h"

class QuestOwnDroneData : public QuestData {
 public:
  std::string describe() const override {
    return Describe(language::LanguageManager::GetText("describe_quest_countOwnDrone"), {std::to_string(max)});
  }
  std::int32_t current() const override;
};
