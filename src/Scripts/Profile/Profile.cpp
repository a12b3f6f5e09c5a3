/*
 * Gathers the local player's profile from the saved game, turns profiles into JSON and back, and
 * exchanges that JSON with the realtime database. PushProfile serialises through ToJson before
 * uploading, and GetProfile passes a downloaded node to FromJson. Both show the process display
 * while a request runs and hide it before answering. The helpers at the top check types and
 * ranges, so one odd value in a stored node costs that value and not the whole profile.
 */
#include "Scripts/Profile/Profile.h"

#include <cmath>
#include <limits>

#include "Scripts/BoardUIs/Boards/GameLayout.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Others/Cloud/RealtimeDatabaseManager.h"
#include "Scripts/Others/ServiceManager.h"

namespace {
using Json = nlohmann::json;

// Writes `out` only on success, so a caller's default survives a refusal. Fractions and numbers
// outside 32 bits are refused instead of being rounded or wrapped: 3000000000 returns false.
bool ToInt(const Json& v, std::int32_t& out) {
  if (!v.is_number_integer()) return false;
  // Unsigned values are compared as unsigned first. Read as a signed 64-bit number, 2^64 - 1 would
  // become -1 and pass the range check below.
  if (v.is_number_unsigned()) {
    const auto n = v.get<std::uint64_t>();
    if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
    out = static_cast<std::int32_t>(n);
    return true;
  }
  const auto n = v.get<std::int64_t>();
  if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()) return false;
  out = static_cast<std::int32_t>(n);
  return true;
}

// The result of ToInt is dropped on purpose: a missing or refused member leaves `out` as the
// caller set it.
void ReadInt(const Json& node, const char* name, std::int32_t& out) {
  if (auto it = node.find(name); it != node.end()) ToInt(*it, out);
}

// A missing member or one that is not an array gives an empty list. A malformed entry is skipped
// while the entries around it keep their order. The identifier is cast without a check that Id has
// such an enumerator.
template <typename Id>
std::vector<std::pair<Id, std::int32_t>> ReadPairs(const Json& node, const char* name) {
  std::vector<std::pair<Id, std::int32_t>> out;
  auto it = node.find(name);
  if (it == node.end() || !it->is_array()) return out;
  for (const Json& pair : *it) {
    std::int32_t id = 0, level = 0;
    // The contains tests must come before the lookups, because operator[] on a const object
    // requires the key to exist.
    if (!pair.is_object() || !pair.contains("Item1") || !pair.contains("Item2") || !ToInt(pair["Item1"], id) ||
        !ToInt(pair["Item2"], level))
      continue;
    out.emplace_back(static_cast<Id>(id), level);
  }
  return out;
}

template <typename Id>
JsonParse::Json WritePairs(const std::vector<std::pair<Id, std::int32_t>>& pairs) {
  // Starting from array() makes an empty list an empty JSON array, which ReadPairs accepts.
  JsonParse::Json out = JsonParse::Json::array();
  for (const auto& [id, level] : pairs) {
    JsonParse::Json pair;
    pair["Item1"] = static_cast<std::int32_t>(id);
    pair["Item2"] = level;
    out.push_back(std::move(pair));
  }
  return out;
}
}  // namespace

Profile Profile::GetMine() {
  Profile p;
  p.playerName = GameDatas::playerName();
  p.id = ServiceManager::GetUser().id;
  p.level = GameDatas::playerLevel();
  // The ratio is progress toward the next level: 50 experience with 200 needed gives 0.25. A need
  // of zero or less gives 0 and avoids the division. The ratio is not capped at 1.
  const std::int32_t need = GameDatas::GetPlayerExpForLevel(p.level + 1);
  p.expRatio = need > 0 ? static_cast<float>(GameDatas::playerExp()) / static_cast<float>(need) : 0.0f;
  p.national = GameDatas::national();
  p.stageUnlocked = GameDatas::StageCurrent();
  p.starCollected = GameDatas::stars();
  p.goldCollected = GameDatas::Gold();
  p.gemCollected = GameDatas::Gem();
  for (const auto& hero : ResourcesData::GetHeroDatabases())
    // A record's unlocked state, which counts the heroes owned from the start.
    if (hero && hero->unlocked())
      p.heroes.emplace_back(hero->heroID, GameDatas::GetLevelHero(hero->heroID));
  for (const auto& drone : ResourcesData::GetDroneDatabases())
    if (drone && drone->unlocked())
      p.drone.emplace_back(drone->droneID, GameDatas::GetLevelDrone(drone->droneID));
  return p;
}

void Profile::PushProfile(const Profile& profile, std::function<void(bool)> callback) {
  // A refusal answers before the process display is shown, so there is nothing to hide on this
  // path. The callback then runs inside this call, not later.
  if (profile.id.size() < 2 || !RealtimeDatabaseManager::Instance()) {
    if (callback) callback(false);
    return;
  }
  GameLayout::ShowProcess(true);
  // The JSON is built before the request starts and the lambda captures only the callback, so the
  // caller's Profile need not live until the answer.
  RealtimeDatabaseManager::UploadDatabaseJson(dataPath + profile.id, JsonParse::ToJson(profile.ToJson()),
                                              [callback](bool ok) {
                                                // Hidden before the callback runs, so that a
                                                // callback which shows the display again for its
                                                // next request is not undone.
                                                GameLayout::ShowProcess(false);
                                                if (callback) callback(ok);
                                              });
}

void Profile::GetProfile(const std::string& id, std::function<void(std::optional<Profile>)> callback) {
  if (id.size() < 2 || !RealtimeDatabaseManager::Instance()) {
    if (callback) callback(std::nullopt);
    return;
  }
  GameLayout::ShowProcess(true);
  RealtimeDatabaseManager::DownloadDatabase(dataPath + id, [callback](std::optional<engine::CloudSnapshot> snapshot) {
    GameLayout::ShowProcess(false);
    if (!callback) return;
    // The order matters: each test makes the next one valid, and the value is dereferenced only
    // once the node is known to exist. An object without any known member still passes and yields
    // a profile of defaults.
    if (!snapshot || !snapshot->Exists() || !snapshot->value->is_object()) return callback(std::nullopt);
    callback(FromJson(*snapshot->value));
  });
}

JsonParse::Json Profile::ToJson() const {
  JsonParse::Json j;
  j["playerName"] = playerName;
  j["id"] = id;
  j["level"] = level;
  // JSON has no form for NaN or infinity, so a ratio that is not finite is written as 0.
  j["expRatio"] = std::isfinite(expRatio) ? expRatio : 0.0f;
  j["national"] = static_cast<std::int32_t>(national);
  j["stageUnlocked"] = stageUnlocked;
  j["starCollected"] = starCollected;
  j["goldCollected"] = goldCollected;
  j["gemCollected"] = gemCollected;
  j["heroes"] = WritePairs(heroes);
  j["drone"] = WritePairs(drone);
  return j;
}

Profile Profile::FromJson(const nlohmann::json& node) {
  Profile p;
  if (!node.is_object()) return p;
  if (auto it = node.find("playerName"); it != node.end() && it->is_string()) p.playerName = it->get<std::string>();
  if (auto it = node.find("id"); it != node.end() && it->is_string()) p.id = it->get<std::string>();
  ReadInt(node, "level", p.level);
  // Any JSON number is accepted, since a ratio of exactly 1 may be stored as an integer.
  if (auto it = node.find("expRatio"); it != node.end() && it->is_number()) {
    const double ratio = it->get<double>();
    if (std::isfinite(ratio)) p.expRatio = static_cast<float>(ratio);
  }
  // Read into an integer first, so a missing or refused code reaches FromNumber as 0.
  std::int32_t national = 0;
  ReadInt(node, "national", national);
  p.national = country_code::FromNumber(national);
  ReadInt(node, "stageUnlocked", p.stageUnlocked);
  ReadInt(node, "starCollected", p.starCollected);
  ReadInt(node, "goldCollected", p.goldCollected);
  ReadInt(node, "gemCollected", p.gemCollected);
  p.heroes = ReadPairs<HeroID>(node, "heroes");
  p.drone = ReadPairs<DroneID>(node, "drone");
  return p;
}
