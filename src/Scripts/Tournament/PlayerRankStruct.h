#pragma once
// One tournament entry: a player's best run, stored at
// "Tournament/<type>/playerDatas/<id>". The JSON holds the members in
// declaration order, enumerations as integers and the run's time as
// TimeSpan::ToConstantText. A stored entry is read member by member: a member
// that is missing, of the wrong type or out of range keeps its default.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Scripts/Datas/CountryCode.h"
#include "Scripts/Datas/DroneID.h"
#include "Scripts/Datas/HeroID.h"
#include "Scripts/Others/TimeSpan.h"
#include "Scripts/SavePrefs/Variables/JsonParse.h"

class PlayerRankStruct {
 public:
  std::string id;
  std::string playerName;
  CountryCode national{};
  HeroID heroUsed{};
  DroneID droneUsed{};
  std::int32_t countRescued = 0;
  TimeSpan time;
  std::int32_t goldEarned = 0;

  // More rescued is better; with as many rescued, the longer time (compared
  // on its full 64-bit ticks). Negative when this entry is worse, 0 when both
  // are equal, positive when it is better.
  int CompareTo(const PlayerRankStruct& other) const;

  JsonParse::Json ToJson() const;
  // Nothing for a node that is not an object.
  static std::optional<PlayerRankStruct> FromJson(const nlohmann::json& node);
};
