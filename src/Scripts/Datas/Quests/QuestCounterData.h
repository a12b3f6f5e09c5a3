#pragma once
// A quest that counts one of the shared quest counters (QuestValue). Its
// progress is the counter itself until its first daily reset; from then on
// what the counter gained since the reset, plus the count a reset starts from
// (1 for logins, else 0). The reset stores the counter as the quest's baseline
// and leaves the counter alone.
#include "Scripts/Datas/Quests/QuestData.h"

class QuestCounterData : public QuestData {
 public:
  std::int32_t current() const override;
  void OnResetQuest() override;

 protected:
  // The shared counter.
  virtual std::int32_t counter() const = 0;
  // The count right after a reset.
  virtual std::int32_t countAfterReset() const { return 0; }
  // The value the baseline records (the counter itself unless said otherwise).
  virtual std::int32_t baselineSource() const { return counter(); }
  // The stored baseline; -1 before the first reset.
  std::int32_t baseline() const;
};
