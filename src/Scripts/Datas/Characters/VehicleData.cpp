/*
 * The root has no values to read; kinds with values override this.
 */
#include "Scripts/Datas/Characters/VehicleData.h"

#include "Scripts/Datas/ContentReader.h"

void VehicleData::Read(ContentReader& reader) {
  (void)reader;
}
