#pragma once
// The Autobot offer's button (it sells autobot).
#include "GameMenu/UIs/UIActivate/ButtonSaleHero.h"

class ButtonSaleHeroAutobot : public ButtonSaleHero<BoardID::saleHeroAutobot, HeroID::autobot> {};
