#pragma once
// "BoardTalentSpin", opened by a talent box: fills the wheel's slots with
// talents, draws how many of them are won (1, 3 or 5), grants them at once and
// then turns the pointer to each granted slot in turn. At the end, or on Skip,
// it closes and the detail board lists what was won. Everything runs in real
// time while the stage is paused.
#include <vector>

#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>

#include "GamePlay/Boards/TalentLevel.h"
#include "Scripts/BoardUIs/IBoard.h"

class Spin;
class SpineTalentItem;
class TalentDatabase;

class BoardTalentSpin : public engine::Component, public IBoard {
 public:
  Spin* spin = nullptr;
  std::vector<SpineTalentItem*> items;
  std::vector<TalentLevel> talents;  // won in this turn, in win order

  void OnBegin() override {}
  void OnClose() override {}

  // Fills the slots and starts the turn.
  void Setup();
  // One turn: draws the wins, grants them at once, then visits each granted slot.
  engine::Routine IETurn();
  void Skip();
  void Consumary();
  // The wheel's candidates for the run as it stands, in registry order.
  static std::vector<const TalentDatabase*> Candidates();
  // The slots granted in this turn, in draw order (one per entry of `talents`).
  const std::vector<SpineTalentItem*>& granted() const { return granted_; }

 public:  // hooks
  void OnCreate() override;

 private:
  std::vector<SpineTalentItem*> granted_;
};
