#pragma once
// The drones; none is no drone, comingSoon a placeholder of the menu.
// Saved and sent as integers; the member names are part of saved keys.
#include <string>

#include "Scripts/Others/EnumName.h"

enum class DroneID : int {
  comingSoon = -1,
  none = 0,
  craze = 1,
  fronzy = 2,
  coron = 3,
  tornado = 4,
  satt = 5,
  zita = 6,
  zagg = 7,
  blum = 8,
};

inline constexpr EnumNameTable<DroneID, 10> kDroneIDNames = {{
    {DroneID::comingSoon, "comingSoon"},
    {DroneID::none, "none"},
    {DroneID::craze, "craze"},
    {DroneID::fronzy, "fronzy"},
    {DroneID::coron, "coron"},
    {DroneID::tornado, "tornado"},
    {DroneID::satt, "satt"},
    {DroneID::zita, "zita"},
    {DroneID::zagg, "zagg"},
    {DroneID::blum, "blum"},
}};

inline std::string ToString(DroneID value) { return EnumName(kDroneIDNames, value); }
