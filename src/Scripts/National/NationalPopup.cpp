/*
 * Starts a routine that makes the rows and gives each its country by number.
 */
#include "Scripts/National/NationalPopup.h"

#include "Scripts/Datas/CountryCode.h"
#include "Scripts/National/NationalItem.h"

void NationalPopup::OnStart() { StartRoutine(IEGenerate()); }

engine::Routine NationalPopup::IEGenerate() {
  // Inclusive, as 0 is the none row: 3 countries would make 4 rows.
  for (int number = 0; number <= country_code::kCount; ++number) {
    if (engine::GameObject* row = itemStruct.GenerateObject())
      if (auto* item = row->GetComponent<NationalItem>()) item->Setup(static_cast<CountryCode>(number));
    co_await engine::Wait::NextFrame();
  }
}
