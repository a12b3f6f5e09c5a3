/*
 * Fills a map record from its content entry and reports a stage below 1.
 */
#include "Scripts/Datas/Maps/MapDatabase.h"

#include "Scripts/Datas/ContentReader.h"

void MapDatabase::Read(ContentReader& reader) {
  stage = reader.Int("stage");
  if (reader.ok() && stage < 1) reader.Error("field \"stage\" is below 1");
  source = reader.Template("source");
}
