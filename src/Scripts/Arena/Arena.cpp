/*
 * Turns the Arena's records into JSON and back, orders a room's entries and builds the database
 * paths. The readers go through the small helpers at the top, which assign their output only when
 * the stored member has a fitting type, so the defaults of a fresh record survive bad data. A
 * room's reader builds its info, entries and results through their own readers, and its writer
 * mirrors that nesting. Writers and readers spell the member names separately, so a name has to
 * change in both.
 */
#include "Scripts/Arena/Arena.h"

#include <algorithm>
#include <limits>

#include "Scripts/Arena/ArenaSetup.h"

namespace {
using Json = nlohmann::json;

// The pointer leads into node, so it holds only while node lives unchanged. Null covers both a
// missing member and a node that is not an object.
const Json* Member(const Json& node, const char* name) {
  if (!node.is_object()) return nullptr;
  auto it = node.find(name);
  return it == node.end() ? nullptr : &*it;
}

// Leaves out untouched unless a whole number fits 32 bits: a stored 3000000000 is above 2147483647
// and 5.5 is no integer, so both keep the default already in out.
void ReadInt(const Json& node, const char* name, std::int32_t& out) {
  const Json* v = Member(node, name);
  if (!v) return;
  if (v->is_number_integer()) {
    const std::int64_t n = v->get<std::int64_t>();
    if (n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max())
      out = static_cast<std::int32_t>(n);
  } else if (v->is_number_unsigned()) {
    const std::uint64_t n = v->get<std::uint64_t>();
    if (n <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) out = static_cast<std::int32_t>(n);
  }
}

template <typename E>
void ReadEnum(const Json& node, const char* name, E& out) {
  // Starting from the current value lets a missing number cast back to the same enumerator. A
  // number in the 32-bit range passes whether or not the enumeration names it.
  auto value = static_cast<std::int32_t>(out);
  ReadInt(node, name, value);
  out = static_cast<E>(value);
}

void ReadText(const Json& node, const char* name, std::string& out) {
  if (const Json* v = Member(node, name); v && v->is_string()) out = v->get<std::string>();
}

template <typename Record>
std::map<std::string, Record> ReadMap(const Json& node, const char* name) {
  std::map<std::string, Record> out;
  const Json* map = Member(node, name);
  if (!map || !map->is_object()) return out;
  for (auto it = map->begin(); it != map->end(); ++it) {
    // An element that is no object is dropped alone; the rest of the map is still read.
    if (!it.value().is_object()) continue;
    Record record = Record::FromJson(it.value());
    if (record.id.empty()) record.id = it.key();  // the map is keyed by the id
    out.emplace(it.key(), std::move(record));
  }
  return out;
}
}  // namespace

// ---------------------------------------------------------------- player

JsonParse::Json Arena::PlayerData::ToJson() const {
  JsonParse::Json j;
  j["id"] = id;
  j["rank"] = rank;
  j["room"] = room;
  return j;
}

Arena::PlayerData Arena::PlayerData::FromJson(const nlohmann::json& node) {
  PlayerData out;
  ReadText(node, "id", out.id);
  ReadInt(node, "rank", out.rank);
  ReadInt(node, "room", out.room);
  return out;
}

// ---------------------------------------------------------------- rank info

Arena::RankData::Info Arena::RankData::Info::FromJson(const nlohmann::json& node) {
  Info out;
  ReadInt(node, "lastRoom", out.lastRoom);
  ReadInt(node, "duration", out.duration);
  return out;
}

// ---------------------------------------------------------------- room info

std::string Arena::RankData::Room::Info::DateText(const DateTime& value) {
  // A local date is moved to its UTC instant first and the rebuilt value is marked Utc, so the
  // text means the same instant whatever the reader's time zone.
  return JsonParse::ToJson(DateTime(value.ToUniversalTime().Ticks(), DateTimeKind::Utc));
}

DateTime Arena::RankData::Room::Info::ReadDate(const std::string& text) {
  const DateTime date = JsonParse::FromJson<DateTime>(text);
  // Zero means "not started", so it returns before a zone conversion could shift it off zero.
  if (date.IsZero()) return date;
  if (date.Kind() == DateTimeKind::Local) return date.ToUniversalTime();
  // Here the ticks stay as they are: 03:04:05 without a zone remains 03:04:05 and is only marked
  // as UTC.
  return DateTime(date.Ticks(), DateTimeKind::Utc);
}

JsonParse::Json Arena::RankData::Room::Info::ToJson() const {
  JsonParse::Json j;
  j["map"] = map;
  j["timeCreatedJson"] = timeCreatedJson;
  j["timeStartedJson"] = timeStartedJson;
  return j;
}

Arena::RankData::Room::Info Arena::RankData::Room::Info::FromJson(const nlohmann::json& node) {
  Info out;
  ReadInt(node, "map", out.map);
  ReadText(node, "timeCreatedJson", out.timeCreatedJson);
  ReadText(node, "timeStartedJson", out.timeStartedJson);
  return out;
}

// ---------------------------------------------------------------- entry

int Arena::RankData::Room::PlayerData::CompareTo(const PlayerData& other) const {
  // Kills matter only between equal times: a run of 10:00 with 3 kills beats one of 9:59 with 50.
  // A 0 does not mean the same player, as id and gold are not compared.
  if (time != other.time) return time < other.time ? -1 : 1;
  if (countKilled != other.countKilled) return countKilled < other.countKilled ? -1 : 1;
  return 0;
}

JsonParse::Json Arena::RankData::Room::PlayerData::ToJson() const {
  JsonParse::Json j;
  j["id"] = id;
  j["playerName"] = playerName;
  j["playerLevel"] = playerLevel;
  j["countryCode"] = static_cast<std::int32_t>(countryCode);
  j["heroSelected"] = static_cast<std::int32_t>(heroSelected);
  j["droneSelected"] = static_cast<std::int32_t>(droneSelected);
  j["time"] = time.ToConstantText();
  j["countKilled"] = countKilled;
  j["goldEarned"] = goldEarned;
  return j;
}

Arena::RankData::Room::PlayerData Arena::RankData::Room::PlayerData::FromJson(const nlohmann::json& node) {
  PlayerData out;
  ReadText(node, "id", out.id);
  ReadText(node, "playerName", out.playerName);
  ReadInt(node, "playerLevel", out.playerLevel);
  ReadEnum(node, "countryCode", out.countryCode);
  // The country's raw number goes through FromNumber before it is kept, while hero and drone keep
  // whatever number was stored.
  out.countryCode = country_code::FromNumber(static_cast<int>(out.countryCode));
  ReadEnum(node, "heroSelected", out.heroSelected);
  ReadEnum(node, "droneSelected", out.droneSelected);
  std::string time;
  ReadText(node, "time", time);
  // Text that does not parse leaves the default time in place.
  if (auto span = TimeSpan::FromConstantText(time)) out.time = *span;
  ReadInt(node, "countKilled", out.countKilled);
  ReadInt(node, "goldEarned", out.goldEarned);
  return out;
}

// ---------------------------------------------------------------- result

JsonParse::Json Arena::RankData::Room::ResultData::ToJson() const {
  JsonParse::Json j;
  j["id"] = id;
  j["rank"] = rank;
  j["top"] = top;
  j["rankPlus"] = rankPlus;
  return j;
}

Arena::RankData::Room::ResultData Arena::RankData::Room::ResultData::FromJson(const nlohmann::json& node) {
  ResultData out;
  ReadText(node, "id", out.id);
  ReadInt(node, "rank", out.rank);
  ReadInt(node, "top", out.top);
  ReadInt(node, "rankPlus", out.rankPlus);
  return out;
}

// ---------------------------------------------------------------- room

bool Arena::RankData::Room::avaiable() const {
  return playerDatas.size() < static_cast<std::size_t>(ArenaSetup::limit) && activate;
}

std::vector<Arena::RankData::Room::PlayerData> Arena::RankData::Room::SortedEntries() const {
  std::vector<PlayerData> entries;
  entries.reserve(playerDatas.size());
  for (const auto& [key, entry] : playerDatas) entries.push_back(entry);
  // std::sort needs a strict order, so two equal entries must give false both ways. Their order
  // among themselves is then unspecified.
  std::sort(entries.begin(), entries.end(), [](const PlayerData& a, const PlayerData& b) { return a.CompareTo(b) > 0; });
  return entries;
}

JsonParse::Json Arena::RankData::Room::ToJson() const {
  JsonParse::Json j;
  j["info"] = info.ToJson();
  // Set as an object up front, so that a room without entries writes an empty object instead of
  // lacking the member.
  j["playerDatas"] = JsonParse::Json::object();
  for (const auto& [key, entry] : playerDatas) j["playerDatas"][key] = entry.ToJson();
  j["resultDatas"] = JsonParse::Json::object();
  for (const auto& [key, result] : resultDatas) j["resultDatas"][key] = result.ToJson();
  j["activate"] = activate;
  return j;
}

Arena::RankData::Room Arena::RankData::Room::FromJson(const nlohmann::json& node) {
  Room out;
  if (const Json* info = Member(node, "info"); info && info->is_object()) out.info = Info::FromJson(*info);
  out.playerDatas = ReadMap<PlayerData>(node, "playerDatas");
  out.resultDatas = ReadMap<ResultData>(node, "resultDatas");
  // Only a real boolean replaces the default, so a room whose switch was never written reads as
  // active.
  if (const Json* v = Member(node, "activate"); v && v->is_boolean()) out.activate = v->get<bool>();
  return out;
}

// ---------------------------------------------------------------- paths

std::string Arena::SwitchPath() { return std::string(root) + "activate"; }
std::string Arena::PlayerPath(const std::string& id) { return std::string(root) + "playerDatas/" + id; }
std::string Arena::RankInfoPath(int rank) { return std::string(root) + "rankDatas/Rank" + std::to_string(rank) + "/info"; }
std::string Arena::LastRoomPath(int rank) { return RankInfoPath(rank) + "/lastRoom/"; }
// RoomPath(2, 5) gives "ArenaVer3/rankDatas/Rank2/rooms/Room5". It ends without a slash, so
// callers that go deeper add their own, as in "/info".
std::string Arena::RoomPath(int rank, int room) {
  return std::string(root) + "rankDatas/Rank" + std::to_string(rank) + "/rooms/Room" + std::to_string(room);
}
