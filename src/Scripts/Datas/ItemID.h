#pragma once
// The support items usable in a stage.
// Saved and sent as integers; the member names are part of saved keys.
#include <string>

#include "Scripts/Others/EnumName.h"

enum class ItemID : int {
  meteor = 0,
  soundWave = 1,
  speedup = 2,
  angel = 3,
};

inline constexpr EnumNameTable<ItemID, 4> kItemIDNames = {{
    {ItemID::meteor, "meteor"},
    {ItemID::soundWave, "soundWave"},
    {ItemID::speedup, "speedup"},
    {ItemID::angel, "angel"},
}};

inline std::string ToString(ItemID value) { return EnumName(kItemIDNames, value); }
