#pragma once
// The difficulty of a stage.
// Saved and sent as integers; the member names are part of saved keys.
#include <string>

#include "Scripts/Others/EnumName.h"

enum class GameLevel : int {
  normal = 0,
  hard = 1,
  veryhard = 2,
};

inline constexpr EnumNameTable<GameLevel, 3> kGameLevelNames = {{
    {GameLevel::normal, "normal"},
    {GameLevel::hard, "hard"},
    {GameLevel::veryhard, "veryhard"},
}};

inline std::string ToString(GameLevel value) { return EnumName(kGameLevelNames, value); }
