/*
 * A gift that carries a hero's id, read after the common gift fields, and unlocks that hero when
 * used.
 */
#pragma once
#include "Scripts/Datas/Gifts/Gift.h"
#include "Scripts/Datas/HeroID.h"

// Unlocks a hero.
class HeroGift : public Gift {
 public:
  HeroID heroID = HeroID::none;

  std::unique_ptr<Gift> Clone() const override { return std::make_unique<HeroGift>(*this); }
  void Use() const override;

 protected:
  void ReadOwn(ContentReader& reader) override;
};
