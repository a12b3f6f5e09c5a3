#pragma once
// The kinds of tournament; saved and sent as integers, the member name names
// the tournament's node in the cloud tree.
#include <string>

#include "Scripts/Others/EnumName.h"

enum class TournamentType : int {
  normal = 0,
  legend = 1,
};

inline constexpr EnumNameTable<TournamentType, 2> kTournamentTypeNames = {{
    {TournamentType::normal, "normal"},
    {TournamentType::legend, "legend"},
}};

inline std::string ToString(TournamentType value) { return EnumName(kTournamentTypeNames, value); }
