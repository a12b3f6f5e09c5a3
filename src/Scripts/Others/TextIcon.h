#pragma once
// Inline sprite tags of the label toolkit, for icons inside texts.
struct TextIcon {
  static constexpr const char* gem = "<sprite name=gem_icon>";
  static constexpr const char* star = "<sprite name=star>";
  static constexpr const char* gold = "<sprite name=gold_icon>";
  static constexpr const char* person = "<sprite name=person_icon>";
  static constexpr const char* up = "<sprite name=up_icon>";
  static constexpr const char* oclock = "<sprite name=oclock>";
  static constexpr const char* ads_white = "<sprite name=ads_white>";
};
