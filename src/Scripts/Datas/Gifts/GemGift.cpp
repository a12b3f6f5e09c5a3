/*
 * Adds the count to the gem balance, stopping at the integer limit instead of wrapping.
 */
#include "Scripts/Datas/Gifts/GemGift.h"

#include <engine/math/Saturate.h>

#include "Scripts/Datas/GameDatas.h"

void GemGift::Use() const { GameDatas::Gem(engine::SatAdd(GameDatas::Gem(), count)); }
