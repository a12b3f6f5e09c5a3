#pragma once
// The vehicle kinds.
// Saved and sent as integers; the member names are part of saved keys.
#include <string>

#include "Scripts/Others/EnumName.h"

enum class VehicleID : int {
  none = -1,
  machineGun = 0,
  freezeGun = 1,
  lightning = 2,
  burn = 3,
  shield = 4,
  heal = 5,
};

inline constexpr EnumNameTable<VehicleID, 7> kVehicleIDNames = {{
    {VehicleID::none, "none"},
    {VehicleID::machineGun, "machineGun"},
    {VehicleID::freezeGun, "freezeGun"},
    {VehicleID::lightning, "lightning"},
    {VehicleID::burn, "burn"},
    {VehicleID::shield, "shield"},
    {VehicleID::heal, "heal"},
}};

inline std::string ToString(VehicleID value) { return EnumName(kVehicleIDNames, value); }
