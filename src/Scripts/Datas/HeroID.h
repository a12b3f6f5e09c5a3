#pragma once
// The heroes.
// Saved and sent as integers; the member names are part of saved keys.
#include <string>

#include "Scripts/Others/EnumName.h"

enum class HeroID : int {
  none = 0,
  raphen = 1,
  megan = 2,
  zane = 3,
  brucy = 4,
  mike = 5,
  autobot = 6,
  throne = 7,
  deathGod = 8,
  matrix = 9,
};

inline constexpr EnumNameTable<HeroID, 10> kHeroIDNames = {{
    {HeroID::none, "none"},
    {HeroID::raphen, "raphen"},
    {HeroID::megan, "megan"},
    {HeroID::zane, "zane"},
    {HeroID::brucy, "brucy"},
    {HeroID::mike, "mike"},
    {HeroID::autobot, "autobot"},
    {HeroID::throne, "throne"},
    {HeroID::deathGod, "deathGod"},
    {HeroID::matrix, "matrix"},
}};

inline std::string ToString(HeroID value) { return EnumName(kHeroIDNames, value); }
