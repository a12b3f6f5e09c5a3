#pragma once
// The Throne offer's button (it sells throne).
#include "GameMenu/UIs/UIActivate/ButtonSaleHero.h"

class ButtonSaleHeroThrone : public ButtonSaleHero<BoardID::saleHeroThrone, HeroID::throne> {};
