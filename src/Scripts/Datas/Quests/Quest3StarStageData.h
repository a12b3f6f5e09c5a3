#pragma once
// The stars won on one stage (0 to 3).
#include "Scripts/Datas/Quests/QuestData.h"

class Quest3StarStageData : public QuestData {
 public:
  std::int32_t stage = 1;

  std::string describe() const override;
  std::int32_t current() const override;
  // Authoring aid: the stage from the record's name ("QuestData12" is stage 12).
  void GetStage();

 protected:
  void ReadOwn(ContentReader& reader) override;
};
