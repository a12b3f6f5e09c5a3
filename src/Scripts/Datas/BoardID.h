#pragma once
// The offer boards with a saved pop state.
// Saved and sent as integers; the member names are part of saved keys.
#include <string>

#include "Scripts/Others/EnumName.h"

enum class BoardID : int {
  rate = 0,
  saleHeroMegan = 1,
  saleDrone = 2,
  saleHeroCelen = 3,
  saleHeroAutobot = 4,
  saleHeroThrone = 5,
  saleItem = 6,
};

inline constexpr EnumNameTable<BoardID, 7> kBoardIDNames = {{
    {BoardID::rate, "rate"},
    {BoardID::saleHeroMegan, "saleHeroMegan"},
    {BoardID::saleDrone, "saleDrone"},
    {BoardID::saleHeroCelen, "saleHeroCelen"},
    {BoardID::saleHeroAutobot, "saleHeroAutobot"},
    {BoardID::saleHeroThrone, "saleHeroThrone"},
    {BoardID::saleItem, "saleItem"},
}};

inline std::string ToString(BoardID value) { return EnumName(kBoardIDNames, value); }
