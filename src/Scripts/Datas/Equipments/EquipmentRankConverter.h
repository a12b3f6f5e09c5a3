#pragma once
// Rank letters of equipment: "C", "B", "A", "S", "X", "XS" for ranks 1 to 6.
#include <cstdint>
#include <string>
#include <string_view>

class EquipmentRankConverter {
 public:
  // The letter of a rank from 1 to 6; "" for any other rank.
  static std::string GetRankString(std::int32_t rank);
  // 1 to 6 for a rank letter, 0 for any other text.
  static std::int32_t GetRank(std::string_view text);
};
