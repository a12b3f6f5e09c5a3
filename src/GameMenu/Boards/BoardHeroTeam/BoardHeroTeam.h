#pragma once
// "BoardHeroTeam": the main hero's team, up to one companion in each of the
// numbered slots around it. Each main hero has its own saved team; the stage
// places the companions at their slots and gives the hero 5 % damage
// resistance per companion, which the board's notice states. Every change is
// saved at once; after each one a hero sits in at most one slot and a slot
// holds at most one hero.
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>
#include <engine/ui/Label.h>

#include "GameMenu/UIs/EventRefresh.h"
#include "Scripts/BoardUIs/IBoard.h"
#include "Scripts/Datas/HeroID.h"

class HeroTeamSlot;
class ObjectRenderer;

class BoardHeroTeam : public engine::Component, public IBoard {
 public:
  ObjectRenderer* mainRen = nullptr;
  engine::ui::Label* noticeText = nullptr;
  engine::Ref<engine::GameObject> highlight;
  std::vector<engine::Ref<HeroTeamSlot>> slots;

  void Setup();
  void AddSlot(int slotIndex, HeroID heroID);
  void RemoveSlot(int slotIndex);
  void ResetTeam();

  void OnBegin() override {}
  void OnClose() override {}

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  EventRefresh events_;
};
