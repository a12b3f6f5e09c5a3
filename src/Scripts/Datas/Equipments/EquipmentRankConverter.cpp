/*
 * Converts ranks to letters and back through one table whose index is rank minus 1: rank 4 reads
 * index 3, "S", and "S" gives 3 + 1.
 */
#include "Scripts/Datas/Equipments/EquipmentRankConverter.h"

#include <array>

namespace {
constexpr std::array<std::string_view, 6> kLetters = {"C", "B", "A", "S", "X", "XS"};
}

std::string EquipmentRankConverter::GetRankString(std::int32_t rank) {
  if (rank < 1 || rank > 6) return {};
  return std::string(kLetters[static_cast<std::size_t>(rank - 1)]);
}

std::int32_t EquipmentRankConverter::GetRank(std::string_view text) {
  for (std::size_t i = 0; i < kLetters.size(); ++i)
    if (kLetters[i] == text) return static_cast<std::int32_t>(i) + 1;
  return 0;
}
