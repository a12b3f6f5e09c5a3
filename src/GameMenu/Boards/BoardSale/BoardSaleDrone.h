#pragma once
// "BoardSaleDrone": one drone of its list on sale with gems and gold. The
// offer moves on to the first other locked drone of the list at most once
// every 12 hours, when the board is shown. A drone the player owns is never
// sold: an owned offer moves on at once, and with no locked drone left the
// offer is off (the menu does not pop it and the board closes).
#include <cstdint>
#include <string>
#include <vector>

#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Label.h>

#include "Scripts/BoardUIs/IBoard.h"

class DroneDatabase;

class BoardSaleDrone : public engine::Component, public IBoard {
 public:
  engine::ui::Label* droneNameText = nullptr;
  engine::ui::Label* describeText = nullptr;
  engine::ui::Label* bonusText = nullptr;
  engine::ui::Image* preview = nullptr;
  std::string productID = "sale_drone";
  std::vector<const DroneDatabase*> databases;  // the drones offered, in order
  std::int32_t gemBonus = 0;
  std::int32_t goldBonus = 0;

  // The offered drone: the entry at the saved index (none outside the list).
  const DroneDatabase* database() const;
  // Whether anything is on sale: the offered drone or another of the list is locked.
  bool onSale() const;

  void OnBegin() override;
  void OnClose() override {}
  void Setup();
  void Buy();

 private:
  engine::Routine IECloseEmpty();
  // The first drone of the list other than the offered one that is locked; -1 for none.
  int FirstOtherLocked() const;
};
