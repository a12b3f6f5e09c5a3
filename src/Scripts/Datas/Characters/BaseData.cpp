/*
 * Fills the two statistics that heroes and drones both have.
 */
#include "Scripts/Datas/Characters/BaseData.h"

#include "Scripts/Datas/ContentReader.h"

void BaseData::Read(ContentReader& reader) {
  damage = reader.Float("damage");
  maxHp = reader.Float("maxHp");
}
