#pragma once
// "BoardSaleHeroMegan": the hero of its authored record on sale with gems and gold.
#include <engine/ui/Label.h>

#include "GameMenu/Boards/BoardSale/BoardSaleHero.h"

class BoardSaleHeroMegan : public BoardSaleHero {
 public:
  engine::ui::Label* heroNameText = nullptr;
  engine::ui::Label* bonusText = nullptr;
  const HeroDatabase* database = nullptr;

 protected:
  void OnStart() override;
  BoardID boardID() const override { return BoardID::saleHeroMegan; }
  const HeroDatabase* hero() const override { return database; }
};
