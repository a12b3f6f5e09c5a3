#pragma once
// One member of a main hero's team, saved in a JSON list as
// {"heroID": <int>, "slot": <1..8>} in this member order.
#include "Scripts/Datas/HeroID.h"
#include "Scripts/SavePrefs/Variables/JsonParse.h"

struct HeroTeamStruct {
  HeroID heroID = HeroID::none;
  int slot = 0;
  bool operator==(const HeroTeamStruct&) const = default;
};

inline void to_json(JsonParse::Json& j, const HeroTeamStruct& value) {
  j = JsonParse::Json{{"heroID", value.heroID}, {"slot", value.slot}};
}

// A member that is missing keeps its default; one of the wrong type fails the read.
inline void from_json(const JsonParse::Json& j, HeroTeamStruct& value) {
  value = HeroTeamStruct{};
  if (!j.is_object()) throw std::invalid_argument("a team member is a JSON object");
  if (j.contains("heroID")) value.heroID = static_cast<HeroID>(j.at("heroID").get<int>());
  if (j.contains("slot")) value.slot = j.at("slot").get<int>();
}
