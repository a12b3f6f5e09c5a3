/*
 * Defines a quest with two authored numbers: `max` is how many heroes are needed, `level` how far
 * each must be. Progress is recounted on every call.
 */
#pragma once
// Heroes at `level` or above; locked heroes count too.
#include "Scripts/Datas/Quests/QuestData.h"
#include "Scripts/Language/LanguageManager.h"

class QuestReachLevelHeroData : public QuestData {
 public:
  std::int32_t level = 1;

  std::string describe() const override {
    return Describe(language::LanguageManager::GetText("describe_quest_countReachLevelHero"),
                    {std::to_string(max), std::to_string(level)});
  }
  std::int32_t current() const override;

 protected:
  void ReadOwn(ContentReader& reader) override;
};
