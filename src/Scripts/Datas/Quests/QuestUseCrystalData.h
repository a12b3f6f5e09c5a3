/*
 * Measures a quest by the shared count of gems spent; QuestCounterData subtracts the baseline
 * after a reset, and the text shows the target.
 */
#pragma once
// Gems spent.
#include "Scripts/Datas/QuestValue.h"
#include "Scripts/Datas/Quests/QuestCounterData.h"
#include "Scripts/Language/LanguageManager.h"

class QuestUseCrystalData : public QuestCounterData {
 public:
  std::string describe() const override {
    return Describe(language::LanguageManager::GetText("describe_quest_countUseCrystal"), {std::to_string(max)});
  }

 protected:
  std::int32_t counter() const override { return QuestValue::countUseCrystal(); }
};
