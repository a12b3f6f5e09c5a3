#pragma once
// The record of one in-stage talent: what the pick board needs (owner hero,
// stage requirement, consumed at once or not, icon), the reload and lifetime
// of its weapon, and in each talent's own class the values of its weapon,
// mostly one entry per talent level (1 to 6, read at index level - 1).
//
// A talent's own class holds only its fields. Which content key fills each
// field, and which values each level's description takes, is one entry per
// talent in TalentDatabase.cpp; a new talent costs its fields and that entry.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Scripts/Datas/HeroID.h"
#include "Scripts/Datas/TalentID.h"

class ContentReader;

class TalentDatabase {
 public:
  virtual ~TalentDatabase() = default;
  static std::unique_ptr<TalentDatabase> Create(TalentID talentID);

  TalentID talentID = TalentID::magnetic;
  HeroID heroID = HeroID::none;  // none: every hero may get it
  std::string icon;              // sprite
  bool consume = false;          // used up at once, never owned nor levelled
  std::int32_t stageRequire = 1;  // offered in normal stages from this stage on
  float timeLoad = 0.0f;          // seconds: reload of the weapon
  float timeLife = 0.0f;          // seconds: lifetime of what the weapon creates

  static constexpr std::int32_t levelMax = 6;
  // The text of "name_talent_{0}".
  std::string talentName() const;
  // The text of "describe_talent_{0}_level_{1}" with that level's values; a
  // level whose text takes no values (or a level outside 1 to 6) comes back as
  // it stands.
  std::string GetTalentDescribe(std::int32_t level) const;

  void Read(ContentReader& reader);

  // A field of a record, as the content and the descriptions name it.
  using Field = std::variant<float*, std::int32_t*, std::vector<float>*, std::vector<std::int32_t>*>;
  using NamedField = std::pair<const char*, Field>;
  // The fields of this record: the shared reload and lifetime, then its own in content order.
  std::vector<NamedField> Fields();
  // What the descriptions name that no record has, or that no format knows; empty when all is well.
  static std::vector<std::string> CheckDescribes();
};
