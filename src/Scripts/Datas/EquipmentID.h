#pragma once
// The equipment kinds.
// Saved and sent as integers; the member names are part of saved keys.
#include <string>

#include "Scripts/Others/EnumName.h"

enum class EquipmentID : int {
  none = -1,
  gun = 0,
  rocket = 1,
  core = 2,
  armor = 3,
  motor = 4,
  wheel = 5,
};

inline constexpr EnumNameTable<EquipmentID, 7> kEquipmentIDNames = {{
    {EquipmentID::none, "none"},
    {EquipmentID::gun, "gun"},
    {EquipmentID::rocket, "rocket"},
    {EquipmentID::core, "core"},
    {EquipmentID::armor, "armor"},
    {EquipmentID::motor, "motor"},
    {EquipmentID::wheel, "wheel"},
}};

inline std::string ToString(EquipmentID value) { return EnumName(kEquipmentIDNames, value); }
