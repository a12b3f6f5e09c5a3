/*
 * Reads the sound wave's template, target layers and duration, describes it and passes its use to
 * the running stage.
 */
#include "Scripts/Datas/Items/SoundWaveDatabase.h"

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Datas/Items/IItemStage.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextColor.h"

void SoundWaveDatabase::ReadOwn(ContentReader& reader) {
  soundWaveSource = reader.Template("soundWaveSource");
  layerTarget = reader.Texts("layerTarget");
  timeAction = reader.Float("timeAction");
}

std::string SoundWaveDatabase::describe() const {
  // Shows the duration scaled by level: a base of 4 reads as 5 at level 11.
  return StringFormat::Format(DescribeText(), {GameExtension::ToColor(TimeAction(), TextColor::timeColor)});
}

bool SoundWaveDatabase::Use() const {
  IItemStage* stage = Stage();
  // The stage gets the whole record, so it can read the template and layers too.
  return stage && stage->UseSoundWave(*this);
}
