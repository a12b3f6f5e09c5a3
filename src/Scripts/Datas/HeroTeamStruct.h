#pragma once
// One member of a main hero's team, saved in a JSON list as
// {"heroID": <int>, "slot": <1..8>} in this member order.
#include <climits>
#include <cstdint>
#include <stdexcept>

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

// A member that is missing keeps its default; one of the wrong type (a
// fraction or a number beyond int among them) fails the read.
inline void from_json(const JsonParse::Json& j, HeroTeamStruct& value) {
  value = HeroTeamStruct{};
  if (!j.is_object()) throw std::invalid_argument("a team member is a JSON object");
  const auto whole = [&j](const char* name) {
    const auto& v = j.at(name);
    if (!v.is_number_integer()) throw std::invalid_argument("a team member's numbers are whole");
    // A positive number parses as unsigned and may lie beyond int64 too.
    if (v.is_number_unsigned() ? v.get<std::uint64_t>() > INT_MAX
                               : v.get<std::int64_t>() < INT_MIN || v.get<std::int64_t>() > INT_MAX)
      throw std::invalid_argument("a team member's number lies beyond int");
    return static_cast<int>(v.get<std::int64_t>());
  };
  if (j.contains("heroID")) value.heroID = static_cast<HeroID>(whole("heroID"));
  if (j.contains("slot")) value.slot = whole("slot");
}
