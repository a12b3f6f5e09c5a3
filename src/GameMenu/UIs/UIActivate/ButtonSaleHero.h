#pragma once
// A hero offer's button: once its board has popped, while the offer stands
// and its hero is locked. The three hero offers differ only in these two.
#include "GameMenu/UIs/UIActivate/UIActivate.h"
#include "Scripts/Datas/Characters/HeroDatabase.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/ResourcesData.h"

template <BoardID Board, HeroID Hero>
class ButtonSaleHero : public UIActivate {
 public:
  bool activate() override {
    const HeroDatabase* hero = ResourcesData::GetHeroDatabase(Hero);
    return GameDatas::IsActivateBoard(Board) && GameDatas::GetCountPopBoard(Board) > 0 && hero && !hero->unlocked();
  }

 protected:
  std::vector<EventID> events() const override {
    return {EventID::ActivateBoardChanged, EventID::CountPopBoardChanged, EventID::HeroUnlocked};
  }
};
