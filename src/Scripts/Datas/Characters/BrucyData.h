/*
 * Hero statistics plus one duration; Clone copies the full subclass, so timeMainSkill survives the
 * copy.
 */
#pragma once
#include "Scripts/Datas/Characters/HeroData.h"

class BrucyData : public HeroData {
 public:
  std::unique_ptr<BaseData> Clone() const override { return std::make_unique<BrucyData>(*this); }
  void Read(ContentReader& reader) override;

  float timeMainSkill = 0.0f;  // seconds the skill's effect lasts
};
