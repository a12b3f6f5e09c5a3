/*
 * Measures a quest by the shared count of gems earned; QuestCounterData subtracts the baseline
 * after a reset, and the text shows the target.
 */
#pragma once
// Gems earned.
#include "Scripts/Datas/QuestValue.h"
#include "Scripts/Datas/Quests/QuestCounterData.h"
#include "Scripts/Language/LanguageManager.h"

class QuestEarnCrystalData : public QuestCounterData {
 public:
  std::string describe() const override {
    return Describe(language::LanguageManager::GetText("describe_quest_countEarnCrystal"), {std::to_string(max)});
  }

 protected:
  std::int32_t counter() const override { return QuestValue::countEarnCrystalQuest(); }
};
