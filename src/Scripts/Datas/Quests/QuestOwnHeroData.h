/*
 * Defines a quest whose progress is recounted from the heroes themselves, so it keeps no counter
 * or baseline.
 */
#pragma once
// Heroes owned.
#include "Scripts/Datas/Quests/QuestData.h"
#include "Scripts/Language/LanguageManager.h"

class QuestOwnHeroData : public QuestData {
 public:
  std::string describe() const override {
    return Describe(language::LanguageManager::GetText("describe_quest_countOwnHero"), {std::to_string(max)});
  }
  std::int32_t current() const override;
};
