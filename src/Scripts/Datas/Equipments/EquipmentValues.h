#pragma once
// The summed equipment bonuses of the current stage, computed when a stage
// scene starts (before the hero is built) and kept until the next stage.
#include "Scripts/Datas/Equipments/EquipmentData.h"

class EquipmentValues {
 public:
  static inline EquipmentData current;
  // The bonuses of every equipped item (slot other than -1) of every kind,
  // in registry and list order. Items in the bag count for nothing.
  static void CaculateData();
};
