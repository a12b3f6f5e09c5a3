#pragma once
// The kind of run the stage scene plays.
// Saved and sent as integers; the member names are part of saved keys.
#include <string>

#include "Scripts/Others/EnumName.h"

enum class GameMode : int {
  none = 0,
  normal = 1,
  arena = 2,
  tournament = 3,
  tryHero = 4,
};

inline constexpr EnumNameTable<GameMode, 5> kGameModeNames = {{
    {GameMode::none, "none"},
    {GameMode::normal, "normal"},
    {GameMode::arena, "arena"},
    {GameMode::tournament, "tournament"},
    {GameMode::tryHero, "tryHero"},
}};

inline std::string ToString(GameMode value) { return EnumName(kGameModeNames, value); }
