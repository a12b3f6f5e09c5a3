#pragma once
// Stage wins in a row. The streak counter falls to 0 at a defeat, so a
// baseline on it would not tell a broken streak from a running one; the
// baseline records the stage wins instead. After a reset the quest counts
// the streak's wins since then: all wins since the reset while no defeat came
// between, else the streak itself.
#include <algorithm>

#include "Scripts/Datas/QuestValue.h"
#include "Scripts/Datas/Quests/QuestCounterData.h"
#include "Scripts/Language/LanguageManager.h"

class QuestWinContinuousStageData : public QuestCounterData {
 public:
  std::string describe() const override {
    return Describe(language::LanguageManager::GetText("describe_quest_countWinContinuousStage"),
                    {std::to_string(max)});
  }
  std::int32_t current() const override {
    const std::int32_t since = baseline();
    if (since < 0) return counter();
    return std::min(counter(), std::max(0, QuestValue::countStageWin() - since));
  }

 protected:
  std::int32_t counter() const override { return QuestValue::countWinContinuousStage(); }
  std::int32_t baselineSource() const override { return QuestValue::countStageWin(); }
};
