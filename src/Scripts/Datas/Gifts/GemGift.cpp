#include "Scripts/Datas/Gifts/GemGift.h"

#include "Scripts/Datas/GameDatas.h"

void GemGift::Use() const { GameDatas::Gem(GameDatas::Gem() + count); }
