#pragma once
// A hero's statistics. The skill values are kept encoded in memory. Every hero
// has its own subclass adding the duration of its skill effect.
#include "Scripts/Datas/Characters/BaseData.h"
#include "Scripts/SavePrefs/Variables/CodeFloat.h"
#include "Scripts/SavePrefs/Variables/CodeInt.h"

class HeroData : public BaseData {
 public:
  std::unique_ptr<BaseData> Clone() const override { return std::make_unique<HeroData>(*this); }
  void Read(ContentReader& reader) override;

  CodeInt maxSkill;           // charges of the hero's skill button
  CodeFloat timeLoadSkill;    // seconds to reload one charge
  CodeFloat damageMainSkill;  // damage of the hero's skill
};
