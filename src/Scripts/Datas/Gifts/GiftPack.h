#pragma once
// A gift asset and how much of it a reward grants.
#include <cstdint>
#include <memory>

#include "Scripts/Datas/Gifts/Gift.h"

struct GiftPack {
  const Gift* gift = nullptr;  // an asset of the registry
  std::int32_t count = 0;

  // A copy of the gift with the pack's count; the asset keeps its own.
  std::unique_ptr<Gift> GetGift() const {
    if (!gift) return nullptr;
    auto copy = gift->Clone();
    copy->count = count;
    return copy;
  }
};
