/*
 * Hero statistics extended by one duration.
 */
#pragma once
#include "Scripts/Datas/Characters/HeroData.h"

class ThroneData : public HeroData {
 public:
  // Copies as ThroneData, so timeMainSkill is kept and ThroneDatabase's downcast holds.
  std::unique_ptr<BaseData> Clone() const override { return std::make_unique<ThroneData>(*this); }
  void Read(ContentReader& reader) override;

  float timeMainSkill = 0.0f;  // seconds the skill's effect lasts
};
