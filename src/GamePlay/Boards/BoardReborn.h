#pragma once
// "BoardReborn": brings the knocked-down hero back, free for the player's
// first two revivals ever, for a rewarded video, or for gems at a price that
// rises with each revival of the chosen hero in this stage; the player may
// come back as another unlocked hero. Declining ends the stage in defeat.
#include <array>
#include <map>

#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/ui/Label.h>

#include "Scripts/BoardUIs/IBoard.h"
#include "Scripts/Datas/HeroID.h"
#include "Scripts/Others/ElementStruct.h"

class HeroRebornItem;
class ObjectRenderer;

class BoardReborn : public engine::Component, public IBoard {
 public:
  static constexpr int maxReborn = 3;

  engine::ui::Label* countRebornText = nullptr;
  engine::ui::Label* priceText = nullptr;
  engine::Ref<engine::GameObject> buttonWatchAds;
  engine::Ref<engine::GameObject> buttonFree;
  ElementStruct heroStruct;
  ObjectRenderer* ren = nullptr;
  std::array<int, 4> prices{100, 250, 500, 1000};
  std::map<HeroID, int> countReborns;

  void OnBegin() override {}
  void OnClose() override {}

  static int countReborn();  // the player's lifetime revivals
  int price() const;
  HeroRebornItem* item() const { return item_; }

  void Setup() { GenerateHeroes(); }
  void GenerateHeroes();
  void SelectHero(HeroRebornItem* row);
  void SetupUI();

  void Reborn();
  void RebornByAds();
  void RebornFree();
  void CancelReborn();
  void RebornAction();

 public:  // hooks
  void OnCreate() override;

 private:
  HeroRebornItem* item_ = nullptr;
};
