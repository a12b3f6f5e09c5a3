#pragma once
// The reward panel over the Arena board: the collected result's gifts (already
// credited), the old and the new rank badge, the place and the rank change.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <engine/anim/Animator.h>
#include <engine/scene/Component.h>
#include <engine/ui/Label.h>

#include "GameMenu/Boards/BoardArena/ArenaRankUI.h"
#include "Scripts/Datas/Gifts/Gift.h"
#include "Scripts/Others/RewardsList.h"

class BoardRewardArena : public engine::Component {
 public:
  RewardsList* rewardsList = nullptr;
  ArenaRankUI* ui = nullptr;     // the new rank
  ArenaRankUI* uiOld = nullptr;  // the rank of the room
  engine::ui::Label* rankText = nullptr;
  engine::ui::Label* describeText = nullptr;
  engine::ui::Label* noticeText = nullptr;
  std::vector<std::unique_ptr<Gift>> gifts;
  engine::Animator* anim = nullptr;  // the panel's own, taken when it is created

  void Setup(int rank, int rankPlus, int top, std::vector<std::unique_ptr<Gift>> credited);
  // The bursts of the gold and gem gifts, then hides the panel; credits nothing.
  void Close();
  void PlaySound(std::string_view soundName);

 protected:
  void OnCreate() override;
};
