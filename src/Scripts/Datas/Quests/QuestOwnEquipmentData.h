#pragma once
// Equipment pieces owned, of every kind, equipped or not, of `rank` or above.
#include "Scripts/Datas/Quests/QuestData.h"

class QuestOwnEquipmentData : public QuestData {
 public:
  std::int32_t rank = 1;

  std::string describe() const override;
  std::int32_t current() const override;

 protected:
  void ReadOwn(ContentReader& reader) override;
};
