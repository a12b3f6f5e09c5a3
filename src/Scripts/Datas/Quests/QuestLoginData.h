#pragma once
// Logins: nothing raises the counter, so it reads 1 on every day.
#include "Scripts/Datas/QuestValue.h"
#include "Scripts/Datas/Quests/QuestCounterData.h"
#include "Scripts/Language/LanguageManager.h"

class QuestLoginData : public QuestCounterData {
 public:
  std::string describe() const override {
    return Describe(language::LanguageManager::GetText("describe_quest_login"), {std::to_string(max)});
  }

 protected:
  std::int32_t counter() const override { return QuestValue::countLogin(); }
  std::int32_t countAfterReset() const override { return 1; }
};
