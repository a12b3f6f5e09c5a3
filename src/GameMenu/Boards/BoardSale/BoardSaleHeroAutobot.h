#pragma once
// "BoardSaleHeroAutobot": autobot on sale with gems and gold; bought, the menu shows
// the hero on the heroes page.
#include <engine/ui/Label.h>

#include "GameMenu/Boards/BoardSale/BoardSaleHero.h"

class BoardSaleHeroAutobot : public BoardSaleHero {
 public:
  engine::ui::Label* gemText = nullptr;
  engine::ui::Label* goldText = nullptr;
  engine::ui::Label* describeText = nullptr;

 protected:
  void OnStart() override;
  BoardID boardID() const override { return BoardID::saleHeroAutobot; }
  const HeroDatabase* hero() const override;
  bool showsHero() const override { return true; }
};
