/*
 * Adds the count to the gold balance, stopping at the integer limit instead of wrapping.
 */
#include "Scripts/Datas/Gifts/GoldGift.h"

#include <engine/math/Saturate.h>

#include "Scripts/Datas/GameDatas.h"

void GoldGift::Use() const { GameDatas::Gold(engine::SatAdd(GameDatas::Gold(), count)); }
