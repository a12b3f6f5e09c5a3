#pragma once
// Values inserted into the heroes' skill texts.
#include <cstdint>
#include <string>
#include <string_view>

#include "Scripts/Others/GameExtension.h"

namespace HeroSkillText {
// The value as a whole number, the fraction dropped.
inline std::string Int(float value, std::string_view color) {
  return GameExtension::ToColor(static_cast<std::int32_t>(value), color);
}
inline std::string Num(float value, std::string_view color) { return GameExtension::ToColor(value, color); }
}  // namespace HeroSkillText
