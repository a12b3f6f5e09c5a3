#pragma once
// "BoardAdsReward": the video ladder of three rungs, watched in order, and the
// reserve box. After the third video every rung locks for five hours and the
// board counts down to the fresh ladder. Its badge shows while the ladder is
// open.
#include <string>
#include <vector>

#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>
#include <engine/ui/Label.h>

#include "GameMenu/UIs/EventRefresh.h"
#include "GameMenu/UIs/INotice.h"
#include "Scripts/BoardUIs/IBoard.h"
#include "Scripts/Others/DateTime.h"

class AdsRewardItem;
class AdsRewardNode;

class BoardAdsReward : public engine::Component, public IBoard, public INotice {
 public:
  engine::ui::Label* timeResetText = nullptr;
  std::vector<AdsRewardItem*> adsRewardItems;  // found among the descendants at creation
  std::vector<AdsRewardNode*> adsRewardNodes;

  static int index();
  static DateTime timeTarget();

  void Setup();
  void OnBegin() override { Setup(); }
  void OnClose() override {}
  bool NoticeActivate() override { return DateTime::Now() > timeTarget(); }
  // "Reset after: hh:mm:ss", the hours counted whole.
  static std::string ResetText(TimeSpan left);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Routine IECountDown(DateTime target);
  engine::RoutineHandle countdown_;
  EventRefresh events_;
};
