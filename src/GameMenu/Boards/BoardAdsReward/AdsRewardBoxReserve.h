#pragma once
// The reserve box of the video board: every ladder video drops gold and gems
// into it up to its caps, and the player buys its content as a store product.
// Once both stores are full the box empties itself two days later unless
// bought; a box that is only partly full keeps its content.
#include <cstdint>
#include <string>

#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>
#include <engine/ui/Label.h>

#include "Scripts/Others/DateTime.h"

class AdsRewardReserveProcess;

class AdsRewardBoxReserve : public engine::Component {
 public:
  engine::Ref<engine::GameObject> buttonBuy;
  engine::Ref<engine::GameObject> resetObj;  // the expiry countdown area, while full
  engine::Ref<engine::GameObject> titleObj;  // while not full
  AdsRewardReserveProcess* gold = nullptr;
  AdsRewardReserveProcess* gem = nullptr;
  engine::ui::Label* timeResetText = nullptr;
  std::string productID = "box_reserve";
  std::int32_t maxGold = 5000;
  std::int32_t maxGem = 500;
  // The content the pending purchase pays out, taken when Buy was pressed.
  std::int32_t goldBonus = 0;
  std::int32_t gemBonus = 0;

  static std::int32_t goldStore();
  static std::int32_t gemStore();
  static DateTime timeTarget();
  bool full() const { return gemStore() >= maxGem && goldStore() >= maxGold; }

  void AddGold(std::int32_t value);
  void AddGem(std::int32_t value);
  // Adds to one store up to its cap; the box that becomes full now expires
  // two days on. No component needed: a video's reward may arrive after the
  // board has gone.
  static void Fill(bool goldStore, std::int32_t value, std::int32_t maxGold, std::int32_t maxGem);
  void Setup();
  void Buy();
  // Pays out the amounts taken at Buy and empties both stores.
  static void GetReward(std::int32_t gold, std::int32_t gem);
  // "Reset after: dd. hh:mm:ss".
  static std::string ResetText(TimeSpan left);

 protected:
  void OnEnable() override;

 private:
  engine::Routine IECountDown(DateTime target);
  engine::RoutineHandle countdown_;
};
