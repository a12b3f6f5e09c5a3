#pragma once
// One row of the country list: the country's flag; a tap chooses it.
#include <engine/scene/Component.h>
#include <engine/ui/Label.h>

#include "Scripts/Datas/CountryCode.h"
#include "Scripts/National/NationalFlag.h"

class NationalItem : public engine::Component {
 public:
  NationalFlag* flag = nullptr;  // the row's own, found when the row is made
  engine::ui::Label* codeText = nullptr;  // the two letters; empty for none
  CountryCode countryCode = CountryCode::none;

  void Setup(CountryCode national);
  // Saves the row's country as the player's (which announces NationalChanged).
  void Select();

 protected:
  void OnCreate() override;
};
