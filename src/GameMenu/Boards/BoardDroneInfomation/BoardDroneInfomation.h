#pragma once
// "BoardDroneInfomation": one drone's picture, level, damage and skill, its
// level upgrade (gold), its unlock (gems or a store purchase) and its choice
// as the drone taken into every stage. It redraws on every change of a
// drone's unlock, level or choice.
#include <engine/anim/Animator.h>
#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Label.h>

#include "GameMenu/UIs/EventRefresh.h"
#include "GameMenu/UIs/INotice.h"
#include "Scripts/BoardUIs/IBoard.h"

class DroneDatabase;

class BoardDroneInfomation : public engine::Component, public IBoard, public INotice {
 public:
  engine::ui::Image* preview = nullptr;
  engine::ui::Image* iconSkill = nullptr;
  engine::ui::Label *nameText = nullptr, *levelText = nullptr, *levelFadeText = nullptr, *damageText = nullptr,
                    *skillNameText = nullptr, *skillDescribeText = nullptr, *priceUpgradeText = nullptr,
                    *priceUnlockText = nullptr;
  engine::Ref<engine::GameObject> buttonUpgrade, buttonSelect, selectedObj, maximumObj, buttonUnlockByCrystal,
      buttonUnlockByInApp;
  engine::Animator* levelAnim = nullptr;
  const DroneDatabase* database = nullptr;

  void Setup(const DroneDatabase* drone);
  void Upgrade();
  void UnlockByCrystal();
  void UnlockByInApp();
  void Unlock();
  void Select();
  void OnChanged() { Setup(database); }

  bool NoticeActivate() override { return false; }
  void OnBegin() override {}
  void OnClose() override {}

 protected:
  void OnStart() override;

 private:
  EventRefresh events_;
};
