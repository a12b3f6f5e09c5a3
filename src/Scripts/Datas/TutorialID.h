#pragma once
// The menu tutorials.
// Saved and sent as integers; the member names are part of saved keys.
#include <string>

#include "Scripts/Others/EnumName.h"

enum class TutorialID : int {
  menu_stage_2 = 0,
  select_equipment = 1,
};

inline constexpr EnumNameTable<TutorialID, 2> kTutorialIDNames = {{
    {TutorialID::menu_stage_2, "menu_stage_2"},
    {TutorialID::select_equipment, "select_equipment"},
}};

inline std::string ToString(TutorialID value) { return EnumName(kTutorialIDNames, value); }
