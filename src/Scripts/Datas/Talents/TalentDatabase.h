#pragma once
// The record of one in-stage talent: what the pick board needs (owner hero,
// stage requirement, consumed at once or not, icon), the reload and lifetime
// of its weapon, and in each talent's own class the values of its weapon,
// mostly one entry per talent level (1 to 6, read at index level - 1).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Datas/HeroID.h"
#include "Scripts/Datas/TalentID.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/TextColor.h"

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
  virtual std::string GetTalentDescribe(std::int32_t level) const;

  void Read(ContentReader& reader);

 protected:
  virtual void ReadOwn(ContentReader& reader) = 0;
  std::string DescribeText(std::int32_t level) const;
  // The entry of a level; 0 when the array has none.
  template <typename T>
  static T At(const std::vector<T>& values, std::int32_t level) {
    const auto index = static_cast<std::size_t>(level - 1);
    return level >= 1 && index < values.size() ? values[index] : T{};
  }
  // Values coloured by kind. Ratios read as percentages (1.5 reads 150).
  template <typename T>
  static std::string Count(T v) { return GameExtension::ToColor(v, TextColor::countColor); }
  template <typename T>
  static std::string Range(T v) { return GameExtension::ToColor(v, TextColor::rangeColor); }
  template <typename T>
  static std::string Time(T v) { return GameExtension::ToColor(v, TextColor::timeColor); }
  template <typename T>
  static std::string Percentage(T v) { return GameExtension::ToColor(v, TextColor::percentageColor); }
  template <typename T>
  static std::string Health(T v) { return GameExtension::ToColor(v, TextColor::hpColor); }
  static std::string Speed(float v) { return GameExtension::ToColor(v, TextColor::speedColor); }
  static std::string Ratio(float ratio) { return GameExtension::ToColor(ratio * 100.0f, TextColor::damageColor); }
  static std::string Yellow(std::int32_t v);
  static std::string Plain(float v) { return GameExtension::ToText(v); }
};
