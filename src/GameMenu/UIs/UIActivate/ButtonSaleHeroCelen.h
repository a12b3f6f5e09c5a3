#pragma once
// The Celen offer's button (it sells brucy).
#include "GameMenu/UIs/UIActivate/ButtonSaleHero.h"

class ButtonSaleHeroCelen : public ButtonSaleHero<BoardID::saleHeroCelen, HeroID::brucy> {};
