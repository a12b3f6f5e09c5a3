#pragma once
// One row of the quest board: the quest's text, its progress ("{0}/{1}",
// capped at the target) and bar, its rewards, the claim button while the
// target is reached and, once claimed, a second claim of the same rewards for
// a rewarded video. A row refreshes after every QuestItemChanged, also while
// it waits hidden in the pool; a quest claimed both ways hides its row.
//
// Each grant happens once: a claim checks the quest's state first, and a video
// claim grants only when the video's reward arrives and the quest still waits
// for it (a failed or missing video grants and logs nothing). The reward still
// applies when the board closed meanwhile.
#include <functional>
#include <memory>
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>
#include <engine/ui/Label.h>
#include <engine/ui/Selectable.h>

#include "GameMenu/UIs/EventRefresh.h"
#include "Scripts/Datas/Gifts/Gift.h"
#include "Scripts/Datas/Quests/QuestData.h"
#include "Scripts/Others/RewardsList.h"

class QuestItem : public engine::Component {
 public:
  engine::ui::Label *describeText = nullptr, *progressText = nullptr;
  engine::ui::Slider* progress = nullptr;
  RewardsList* rewardList = nullptr;
  engine::Ref<engine::GameObject> buttonClaim, buttonClaimByAds;
  std::function<void()> onClaim;
  std::vector<std::unique_ptr<Gift>> gifts;
  QuestData* questData = nullptr;

  void Setup(QuestData* quest);
  void Claim();
  void ClaimByAds();
  void PingClaim() {}

 protected:
  void OnStart() override;

 private:
  EventRefresh events_;
};
