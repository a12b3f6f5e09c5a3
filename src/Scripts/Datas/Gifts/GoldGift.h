/*
 * A gift that raises the gold balance and reads no fields of its own.
 */
#pragma once
#include "Scripts/Datas/Gifts/Gift.h"

// Adds `count` gold.
class GoldGift : public Gift {
 public:
  std::unique_ptr<Gift> Clone() const override { return std::make_unique<GoldGift>(*this); }
  void Use() const override;
};
