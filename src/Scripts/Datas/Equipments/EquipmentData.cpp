/*
 * Sums bonuses field by field and reads them from JSON, where all six are required.
 */
#include "Scripts/Datas/Equipments/EquipmentData.h"

#include "Scripts/Datas/ContentReader.h"

// Percentages are added, not compounded: 10 and 5 give 15. A new bonus field has to be added here,
// in Read and in the pointer list of EquipmentDatabase::GetData.
EquipmentData& EquipmentData::operator+=(const EquipmentData& other) {
  percentageDamage += other.percentageDamage;
  percentageDamageSkill += other.percentageDamageSkill;
  percentageCrit += other.percentageCrit;
  percentageHp += other.percentageHp;
  percentageReduceTimeLoadSkill += other.percentageReduceTimeLoadSkill;
  percentageMovement += other.percentageMovement;
  return *this;
}

void EquipmentData::Read(ContentReader& reader) {
  percentageDamage = reader.Float("percentageDamage");
  percentageDamageSkill = reader.Float("percentageDamageSkill");
  percentageCrit = reader.Float("percentageCrit");
  percentageHp = reader.Float("percentageHp");
  percentageReduceTimeLoadSkill = reader.Float("percentageReduceTimeLoadSkill");
  percentageMovement = reader.Float("percentageMovement");
}
