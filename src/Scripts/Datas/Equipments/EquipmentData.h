#pragma once
// The percentage bonuses of equipment, in the order the texts list them.
class ContentReader;

struct EquipmentData {
  float percentageDamage = 0.0f;               // hero damage x (1 + value / 100)
  float percentageDamageSkill = 0.0f;          // hero skill damage x (1 + value / 100)
  float percentageCrit = 0.0f;                 // chance of a critical hit, in percent
  float percentageHp = 0.0f;                   // hero maximum health x (1 + value / 100)
  float percentageReduceTimeLoadSkill = 0.0f;  // hero skill reload x (1 - value / 100)
  float percentageMovement = 0.0f;             // hero speed x (1 + value / 100)

  EquipmentData Clone() const { return *this; }
  EquipmentData& operator+=(const EquipmentData& other);
  friend EquipmentData operator+(EquipmentData a, const EquipmentData& b) { return a += b; }
  void Read(ContentReader& reader);
};
