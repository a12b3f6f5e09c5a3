#include "Scripts/Datas/Gifts/GoldGift.h"

#include "Scripts/Datas/GameDatas.h"

void GoldGift::Use() const { GameDatas::Gold(GameDatas::Gold() + count); }
