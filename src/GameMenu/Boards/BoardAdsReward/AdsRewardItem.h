#pragma once
// One rung of the video ladder: its rewards, and a watch button while it is
// the rung to watch. The reward of a watched video grants the rung's gifts,
// drops gold and gems into the reserve box and moves the ladder on; the third
// video locks the ladder for five hours.
#include <cstdint>
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>
#include <engine/scene/Transform.h>
#include <engine/ui/Label.h>

#include "Scripts/Datas/Gifts/GiftPack.h"

class AdsRewardBoxReserve;
class RewardsList;

class AdsRewardItem : public engine::Component {
 public:
  engine::Ref<engine::GameObject> buttonWatch;
  engine::Ref<engine::GameObject> watchedObj;
  std::vector<GiftPack> giftPacks;
  engine::Ref<engine::GameObject> lockObj;
  engine::ui::Label* orderText = nullptr;
  engine::Transform* goldStore = nullptr;  // where the box's share flies to
  engine::Transform* gemStore = nullptr;
  AdsRewardBoxReserve* boxReserve = nullptr;
  RewardsList* rewardsList = nullptr;

  static constexpr std::int32_t goldToBox = 1000;
  static constexpr std::int32_t gemToBox = 100;
  static constexpr double lockHours = 5.0;

  // -1 watched, 0 open, 1 locked.
  void Setup(int state);
  void WatchVideo() { OnWatchVideo(); }
  void OnWatchVideo();
  // The grant, when the video's reward has arrived.
  void OnVideoWatched();

 protected:
  void OnStart() override;
};
