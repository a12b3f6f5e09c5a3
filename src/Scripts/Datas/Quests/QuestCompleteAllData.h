/*
 * Measures a quest by the shared count of daily claims, which QuestData::claimed(true) raises; the
 * base class turns it into progress since the last reset.
 */
#pragma once
// Daily quests claimed.
#include "Scripts/Datas/QuestValue.h"
#include "Scripts/Datas/Quests/QuestCounterData.h"
#include "Scripts/Language/LanguageManager.h"

class QuestCompleteAllData : public QuestCounterData {
 public:
  std::string describe() const override {
    return Describe(language::LanguageManager::GetText("describe_quest_countCompleteAll"), {std::to_string(max)});
  }

 protected:
  std::int32_t counter() const override { return QuestValue::countCompleteAll(); }
};
