#pragma once
// The gem packs of the shop.
// Saved and sent as integers; the member names are part of saved keys.
#include <string>

#include "Scripts/Others/EnumName.h"

enum class GemShopID : int {
  pack1 = 0,
  pack2 = 1,
  pack3 = 2,
  pack4 = 3,
  pack5 = 4,
  pack6 = 5,
};

inline constexpr EnumNameTable<GemShopID, 6> kGemShopIDNames = {{
    {GemShopID::pack1, "pack1"},
    {GemShopID::pack2, "pack2"},
    {GemShopID::pack3, "pack3"},
    {GemShopID::pack4, "pack4"},
    {GemShopID::pack5, "pack5"},
    {GemShopID::pack6, "pack6"},
}};

inline std::string ToString(GemShopID value) { return EnumName(kGemShopIDNames, value); }
