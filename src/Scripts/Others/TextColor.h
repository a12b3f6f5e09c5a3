#pragma once
// Colour codes (RRGGBB) of the values inserted into description texts, by kind.
struct TextColor {
  static constexpr const char* hpColor = "30CC28";
  static constexpr const char* damageColor = "FF7800";
  static constexpr const char* timeColor = "cd34d7";
  static constexpr const char* rangeColor = "07FFF3";
  static constexpr const char* percentageColor = "ffffff";
  static constexpr const char* speedColor = "07FFF3";
  static constexpr const char* countColor = "ffffff";
};
