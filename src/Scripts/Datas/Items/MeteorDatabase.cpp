/*
 * Reads the meteor's template, target layers, damage and radius, describes the strike and passes
 * its use to the running stage.
 */
#include "Scripts/Datas/Items/MeteorDatabase.h"

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Datas/Items/IItemStage.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextColor.h"

void MeteorDatabase::ReadOwn(ContentReader& reader) {
  meteorSource = reader.Template("meteorSource");
  layerTarget = reader.Texts("layerTarget");
  damage = reader.Float("damage");
  range = reader.Float("range");
}

std::string MeteorDatabase::describe() const {
  // Damage is scaled by level, while the range is shown as read; the text takes them in this
  // order.
  return StringFormat::Format(DescribeText(), {GameExtension::ToColor(Damage(), TextColor::damageColor),
                                     GameExtension::ToColor(range, TextColor::rangeColor)});
}

bool MeteorDatabase::Use() const {
  IItemStage* stage = Stage();
  // True only if a stage is registered and reports that the strike took place.
  return stage && stage->UseMeteor(*this);
}
