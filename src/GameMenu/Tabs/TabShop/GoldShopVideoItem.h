#pragma once
// Free gold for rewarded videos: five videos a cycle, paying 1000, 1500, 2000,
// 2500 and 3000 gold; after the fifth the button hides for eight hours, and
// then the cycle starts again.
#include <cstdint>

#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>
#include <engine/ui/Label.h>

#include <engine/math/Saturate.h>

#include "Scripts/Others/DateTime.h"

class CountDown;

class GoldShopVideoItem : public engine::Component {
 public:
  engine::ui::Label* bonusText = nullptr;
  engine::ui::Label* titleText = nullptr;
  engine::ui::Label* watchVideoText = nullptr;
  engine::Ref<engine::GameObject> buttonWatchVideo;
  CountDown* timer = nullptr;

  static constexpr double lockHours = 8.0;
  static std::int32_t count();
  static DateTime timeTarget();
  static constexpr std::int32_t max() { return 5; }
  // The gold of the next video of the cycle.
  static std::int32_t bonus() { return engine::SatAdd(engine::SatMul(count(), 500), 1000); }

  void Setup();
  void WatchVideo();
  // The reward of one video.
  void Claim();

 protected:
  void OnEnable() override { Setup(); }

 private:
  engine::Routine IESetupNextFrame();
};
