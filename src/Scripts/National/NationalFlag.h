#pragma once
// A country's flag on a row or a profile: the default flag and the loading
// mark until the flag arrives. When the widget is set up again before an
// earlier flag arrived (a pooled row shown for another player), only the
// latest country's flag is put in.
#include <cstdint>

#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/ui/Graphic.h>

#include "Scripts/Datas/CountryCode.h"

class NationalFlag : public engine::Component {
 public:
  engine::ui::Image* icon = nullptr;
  engine::GameObject* loadingObj = nullptr;

  void Setup(CountryCode national);
  CountryCode national() const { return national_; }

 private:
  CountryCode national_ = CountryCode::none;
  std::uint32_t setups_ = 0;
};
