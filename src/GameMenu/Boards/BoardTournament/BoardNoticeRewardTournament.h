#pragma once
// The panel of a claimed place: which place it was, and its gifts.
#include <engine/scene/Component.h>
#include <engine/ui/Label.h>

#include "Scripts/Others/RewardsList.h"
#include "Scripts/Tournament/RewardTournament.h"

class BoardNoticeRewardTournament : public engine::Component {
 public:
  const RewardTournament* rewardTournament = nullptr;
  engine::ui::Label* describeText = nullptr;
  RewardsList* rewardsList = nullptr;
  int place = 0;

  void Setup(int topIndex);
  void Close() { gameObject()->SetActive(false); }
};
