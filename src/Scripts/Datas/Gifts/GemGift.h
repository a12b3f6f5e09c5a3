#pragma once
#include "Scripts/Datas/Gifts/Gift.h"

// Adds `count` gems (the gem setter counts the gain for the gem quest).
class GemGift : public Gift {
 public:
  std::unique_ptr<Gift> Clone() const override { return std::make_unique<GemGift>(*this); }
  void Use() const override;
};
