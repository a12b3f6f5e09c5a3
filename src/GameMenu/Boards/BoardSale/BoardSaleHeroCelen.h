#pragma once
// "BoardSaleHeroCelen": the hero of its authored record on sale with gems and gold.
#include <engine/ui/Label.h>

#include "GameMenu/Boards/BoardSale/BoardSaleHero.h"

class BoardSaleHeroCelen : public BoardSaleHero {
 public:
  engine::ui::Label* goldText = nullptr;
  engine::ui::Label* gemText = nullptr;
  const HeroDatabase* database = nullptr;

  void OnBegin() override;

 protected:
  BoardID boardID() const override { return BoardID::saleHeroCelen; }
  const HeroDatabase* hero() const override { return database; }
};
