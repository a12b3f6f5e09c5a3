#pragma once
// A player's public profile at "Profile/" + id: a summary of the save, written
// whole just before each online run and read by other players. The JSON holds
// the fields in declaration order, enumerations as integers, and the hero and
// drone levels as {"Item1": identifier, "Item2": level} pairs. A stored profile
// is read member by member: missing or malformed members keep their defaults.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/Datas/CountryCode.h"
#include "Scripts/Datas/DroneID.h"
#include "Scripts/Datas/HeroID.h"
#include "Scripts/SavePrefs/Variables/JsonParse.h"

class Profile {
 public:
  static constexpr const char* dataPath = "Profile/";

  std::string playerName;
  std::string id;
  std::int32_t level = 0;
  float expRatio = 0;
  CountryCode national{};
  std::int32_t stageUnlocked = 0;
  std::int32_t starCollected = 0;
  std::int32_t goldCollected = 0;
  std::int32_t gemCollected = 0;
  std::vector<std::pair<HeroID, std::int32_t>> heroes;
  std::vector<std::pair<DroneID, std::int32_t>> drone;

  // The player's own profile, from the save and the signed-in id; no request.
  static Profile GetMine();
  void Push(std::function<void(bool)> callback) const { PushProfile(*this, std::move(callback)); }
  // An id shorter than 2 characters writes nothing and answers false at once.
  static void PushProfile(const Profile& profile, std::function<void(bool)> callback);
  // Nothing (at once for an id shorter than 2 characters) when the node is
  // missing, is not a profile, or the read failed.
  static void GetProfile(const std::string& id, std::function<void(std::optional<Profile>)> callback);

  JsonParse::Json ToJson() const;
  static Profile FromJson(const nlohmann::json& node);
};
