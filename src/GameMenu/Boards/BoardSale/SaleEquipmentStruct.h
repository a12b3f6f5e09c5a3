#pragma once
// One item of the equipment bundle: a kind, a rank and how many.
#include <cstdint>

#include "Scripts/Datas/EquipmentID.h"

struct SaleEquipmentStruct {
  EquipmentID equipmentID = EquipmentID::none;
  std::int32_t rank = 1;  // 1 to 6
  std::int32_t count = 1;
};
