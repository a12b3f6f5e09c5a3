#pragma once
// "BoardHeroInfomation": one hero's level, damage and health, its level
// upgrade (gold), its unlock (gems or a store purchase), its three skill rows
// on which the level's points are spent, a free reset of those points and the
// choice of the hero as the main hero. It keeps only the hero shown: every
// value is read from the saved model at each refresh, and it refreshes on
// every change of a hero's unlock, level, choice or skills.
#include <engine/anim/Animator.h>
#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Label.h>

#include "GameMenu/UIs/EventRefresh.h"
#include "GameMenu/UIs/INotice.h"
#include "Scripts/BoardUIs/IBoard.h"

class HeroDatabase;
class HeroPropertyItem;

class BoardHeroInfomation : public engine::Component, public IBoard, public INotice {
 public:
  static constexpr int kLevelMax = 60;

  engine::ui::Image* preview = nullptr;
  engine::ui::Label* nameText = nullptr;
  engine::ui::Label* levelText = nullptr;
  engine::ui::Label* levelTextFade = nullptr;
  engine::ui::Label* damageText = nullptr;
  engine::ui::Label* hpText = nullptr;
  engine::ui::Label* priceUpgrade = nullptr;
  engine::ui::Label* priceUnlock = nullptr;
  engine::ui::Label* upgradePointText = nullptr;
  HeroPropertyItem* damageProperty = nullptr;
  HeroPropertyItem* hpProperty = nullptr;
  HeroPropertyItem* skillProperty = nullptr;
  engine::Ref<engine::GameObject> selectedObj, buttonSelect, buttonUpgrade, buttonUnlockByGem, buttonUnlockByInApp,
      upgradeMaxObj;
  engine::Animator* levelAnim = nullptr;
  const HeroDatabase* database = nullptr;

  void Setup(const HeroDatabase* hero);
  void Upgrade();
  void UnlockByGem();
  void UnlockByInApp();
  void Unlock();
  void ResetSkill();
  void Select();
  void Reload() { Setup(database); }
  void OnChanged() { Setup(database); }

  // A shown hero, owned, below level 60, whose next level the gold pays.
  bool NoticeActivate() override;
  void OnBegin() override {}
  void OnClose() override {}

 protected:
  void OnStart() override;

 private:
  void SetupRow(HeroPropertyItem* row, int skillIndex, const std::string& icon);
  EventRefresh events_;
};
