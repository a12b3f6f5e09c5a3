/*
 * Decides whether a signed-in player may change one node: an empty text allows the write, any
 * other text is the reason for the refusal. Check walks kRules in order, and the first pattern
 * that fits the path hands the new value, with the rank, room or key captured from the path, to
 * that rule's check function. The checks compare the value with what is stored, which they read
 * through the StoreReader. Several depend on earlier writes: a room's counter precedes its info,
 * its inactive mark precedes its results, and a tournament's lock precedes its reset.
 */
#include "WriteRules.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace treedb {
namespace {

// Arena and tournament figures the rules check against.
constexpr std::int64_t kRoomStartEntries = 20;  // entries a room needs before its start time is written
// ResetTops spells this limit out as 50 in its refusal text, so change both together.
constexpr std::int64_t kTopPlaces = 50;         // places a tournament hands out
// A tick is 100 ns, so 600 s x 10,000,000 = 6,000,000,000, which needs 64 bits.
constexpr std::int64_t kLockTicks = 6'000'000'000;  // the reset lock lasts ten minutes

// What Matches took from the path. -1 means not captured; it cannot be mistaken for a captured
// number, since Numbered yields only 0 to 999,999,999.
struct Captures {
  std::int64_t rank = -1;
  std::int64_t room = -1;
  std::string key;  // the gift code or the tournament's type
};

// "Rank7" with prefix "Rank": 7. Decimal without leading zeros.
bool Numbered(std::string_view text, std::string_view prefix, std::int64_t& out) {
  if (text.substr(0, prefix.size()) != prefix) return false;
  const std::string_view digits = text.substr(prefix.size());
  // Nine digits at most keep the number within range, so from_chars below needs no error check.
  // Refusing leading zeros leaves one spelling per number: "Rank0" passes and "Rank07" does not,
  // so RankText and RoomText rebuild exactly the segment that was matched.
  if (digits.empty() || digits.size() > 9 || (digits.size() > 1 && digits[0] == '0')) return false;
  for (const char c : digits)
    if (c < '0' || c > '9') return false;
  std::from_chars(digits.data(), digits.data() + digits.size(), out);
  return true;
}

// Pattern tokens: a literal segment, "{me}" (the writer's id), "{key}" (any
// key, captured), "Rank#" and "Room#" (captured numbers).
bool Matches(const CloudPath& path, const std::vector<std::string_view>& pattern, const std::string& player,
             Captures& c) {
  const auto& segments = path.Segments();
  // Lengths must agree, so a rule covers its node only, not the nodes below it.
  if (segments.size() != pattern.size()) return false;
  std::size_t i = 0;
  for (const std::string_view token : pattern) {
    const std::string& s = segments[i++];
    if (token == "{me}") {
      if (s != player) return false;
    } else if (token == "{key}") {
      c.key = s;
    } else if (token == "Rank#") {
      if (!Numbered(s, "Rank", c.rank)) return false;
    } else if (token == "Room#") {
      if (!Numbered(s, "Room", c.room)) return false;
    } else if (s != token) {
      return false;
    }
  }
  return true;
}

// A path that does not parse reads as an absent node.
std::optional<json> Get(StoreReader& tree, std::initializer_list<std::string_view> segments) {
  std::string text;
  for (const std::string_view s : segments) {
    if (!text.empty()) text.push_back('/');
    text += s;
  }
  auto path = CloudPath::Parse(text);
  if (!path) return std::nullopt;
  return tree.Get(*path);
}

// Takes null so that it can wrap Member directly: a missing member and a non-integer both give
// nothing. A float such as 1.0 is not an integer here, and an unsigned value above INT64_MAX is
// refused because it would turn negative.
std::optional<std::int64_t> Integer(const json* v) {
  if (!v || !v->is_number_integer()) return std::nullopt;
  if (v->is_number_unsigned() && v->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
  return v->get<std::int64_t>();
}

// The result points into the object passed in. Nesting a temporary, as in Integer(Member(Get(...),
// "end")), works because the temporary lives to the end of the full expression; a pointer kept
// beyond that would dangle.
const json* Member(const std::optional<json>& object, const char* key) {
  if (!object || !object->is_object()) return nullptr;
  auto it = object->find(key);
  return it == object->end() ? nullptr : &*it;
}
const json* Member(const json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

std::string RankText(std::int64_t rank) { return "Rank" + std::to_string(rank); }
std::string RoomText(std::int64_t room) { return "Room" + std::to_string(room); }

// A record written by its owner carries the owner's id, when it carries one.
std::string OwnRecord(const json& value, const std::string& player) {
  // Null is a removal, which has no id to compare.
  if (value.is_null()) return {};
  if (!value.is_object()) return "a record is an object";
  const json* id = Member(value, "id");
  if (id && !(id->is_string() && id->get_ref<const std::string&>() == player))
    return "a record written by a player carries that player's id";
  return {};
}

// Whether the player's arena record names this room.
bool InRoom(StoreReader& tree, const std::string& player, std::int64_t rank, std::int64_t room) {
  // An absent or non-integer field gives an empty optional, which never equals a number, so a
  // player without a record is in no room.
  const auto record = Get(tree, {"ArenaVer3", "playerDatas", player});
  return Integer(Member(record, "rank")) == rank && Integer(Member(record, "room")) == room;
}

// An empty `below` reads the whole room. The parse result is dereferenced unchecked, so pass only
// fixed, valid key names.
std::optional<json> RoomNode(StoreReader& tree, const Captures& c, std::initializer_list<std::string_view> below) {
  std::string text = "ArenaVer3/rankDatas/" + RankText(c.rank) + "/rooms/" + RoomText(c.room);
  for (const std::string_view s : below) text += "/" + std::string(s);
  return tree.Get(*CloudPath::Parse(text));
}

// Only a stored false counts; a room with no mark yet is not settled.
bool Settled(StoreReader& tree, const Captures& c) {
  const auto activate = RoomNode(tree, c, {"activate"});
  return activate && activate->is_boolean() && !activate->get<bool>();
}

// Ticks (100 ns since 0001-01-01 UTC) of an ISO 8601 UTC date-time text such as 2025-01-07T10:00:00Z.
std::optional<std::int64_t> Ticks(const json* v) {
  if (!v || !v->is_string()) return std::nullopt;
  const std::string& t = v->get_ref<const std::string&>();
  auto digits = [&](std::size_t at, std::size_t count, int& out) {
    if (at + count > t.size()) return false;
    out = 0;
    for (std::size_t i = at; i < at + count; ++i) {
      if (t[i] < '0' || t[i] > '9') return false;
      out = out * 10 + (t[i] - '0');
    }
    return true;
  };
  int y, mo, d, h, mi, s;
  // The length test comes first because it makes the fixed positions up to t[19] readable.
  if (t.size() < 20 || !digits(0, 4, y) || t[4] != '-' || !digits(5, 2, mo) || t[7] != '-' || !digits(8, 2, d) ||
      t[10] != 'T' || !digits(11, 2, h) || t[13] != ':' || !digits(14, 2, mi) || t[16] != ':' || !digits(17, 2, s))
    return std::nullopt;
  std::size_t at = 19;
  std::int64_t fraction = 0;
  if (t[at] == '.') {
    // The first fraction digit is worth 0.1 s, or 1,000,000 ticks, so ".5" gives 5,000,000. After
    // seven digits the scale is 0, and further digits are consumed without effect.
    std::int64_t scale = 1'000'000;
    ++at;
    while (at < t.size() && t[at] >= '0' && t[at] <= '9') {
      fraction += (t[at] - '0') * scale;
      scale /= 10;
      ++at;
    }
  }
  if (at + 1 != t.size() || t[at] != 'Z' || y < 1 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60)
    return std::nullopt;
  // Days from 0001-01-01 (the proleptic Gregorian calendar).
  const int yy = mo <= 2 ? y - 1 : y;
  // The year is counted from March, which puts the leap day last. For 0001-01-01, yy, era and yoe
  // are 0 and doy is (153 * 10 + 2) / 5 = 306, so subtracting 306 gives day 0.
  const int era = yy / 400;
  const int yoe = yy - era * 400;
  const int doy = (153 * (mo + (mo > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const std::int64_t days = era * 146097LL + doe - 306;  // 0 at 0001-01-01
  return ((days * 24 + h) * 60 + mi) * 600'000'000LL + s * 10'000'000LL + fraction;
}

// The tournament's reset lock is held for the tournament now set up.
bool ResetLocked(StoreReader& tree, const Captures& c) {
  const auto setup = Get(tree, {"Tournament", c.key, "setup"});
  const auto lock = Get(tree, {"Tournament", c.key, "resetToken"});
  const auto end = Ticks(Member(setup, "end"));
  // Testing `end` first keeps two absent values from comparing equal. The token names the stored
  // end, so once a set-up with another end is written, the old lock no longer counts.
  return end && Integer(Member(lock, "token")) == end;
}

using Check = std::string (*)(const std::string& player, const json& value, const Captures& c, StoreReader& tree);

// One row of the table: the path it covers and the check that judges a write there.
struct Rule {
  std::vector<std::string_view> pattern;
  Check check;
};

std::string Anything(const std::string&, const json&, const Captures&, StoreReader&) { return {}; }

std::string Own(const std::string& player, const json& value, const Captures&, StoreReader&) {
  return OwnRecord(value, player);
}

std::string RoomCounter(const std::string&, const json& value, const Captures& c, StoreReader& tree) {
  if (!Get(tree, {"ArenaVer3", "rankDatas", RankText(c.rank), "info"})) return "the rank has no info";
  const auto next = Integer(&value);
  if (!next) return "the room counter is a whole number";
  const auto current = Integer(Member(Get(tree, {"ArenaVer3", "rankDatas", RankText(c.rank), "info"}), "lastRoom"));
  // A missing lastRoom counts as 0. With 4 stored, 4 and 5 pass while 3 and 6 are refused, so
  // repeating a write does no harm but no number can be skipped.
  const std::int64_t base = current.value_or(0);
  if (*next != base && *next != base + 1) return "the room counter only moves up by one";
  return {};
}

std::string RoomInfo(const std::string&, const json& value, const Captures& c, StoreReader& tree) {
  if (RoomNode(tree, c, {"info"})) return "a room's info is written only while absent";
  // Exactly two members are allowed, so timeStartedJson cannot be slipped in here and has to pass
  // RoomStart.
  if (!value.is_object() || value.size() != 2 || !Integer(Member(value, "map")) || !Member(value, "timeCreatedJson") ||
      !Member(value, "timeCreatedJson")->is_string())
    return "a room's info is {map, timeCreatedJson}";
  const auto counter = Integer(Member(Get(tree, {"ArenaVer3", "rankDatas", RankText(c.rank), "info"}), "lastRoom"));
  // The counter must be raised first: with lastRoom 5, Room5 can be created and Room6 cannot.
  if (c.room > counter.value_or(0)) return "the room is beyond the rank's room counter";
  return {};
}

std::string RoomStart(const std::string& player, const json& value, const Captures& c, StoreReader& tree) {
  if (RoomNode(tree, c, {"info", "timeStartedJson"})) return "a room's start time is written only while absent";
  if (!value.is_string()) return "a start time is a text";
  if (!RoomNode(tree, c, {"info"})) return "the room does not exist";
  const auto entries = RoomNode(tree, c, {"playerDatas"});
  // A member found here also proves that `entries` is an object, which the size call below relies
  // on.
  if (!Member(entries, player.c_str())) return "only a member with an entry starts the room";
  if (static_cast<std::int64_t>(entries->size()) < kRoomStartEntries) return "the room has too few entries to start";
  return {};
}

std::string RoomSettle(const std::string& player, const json& value, const Captures& c, StoreReader& tree) {
  if (!(value.is_boolean() && !value.get<bool>())) return "a room is only ever marked inactive";
  // Any stored mark blocks another, so the first member to settle wins and later attempts are
  // refused.
  if (RoomNode(tree, c, {"activate"})) return "the room is already marked";
  if (!InRoom(tree, player, c.rank, c.room)) return "only a member of the room settles it";
  return {};
}

std::string RoomResults(const std::string& player, const json& value, const Captures& c, StoreReader& tree) {
  if (!InRoom(tree, player, c.rank, c.room)) return "only a member of the room settles it";
  // The mark made through RoomSettle has to be stored before results are accepted.
  if (!Settled(tree, c)) return "results are written once the room is marked inactive";
  if (!value.is_object()) return "the results are a map of ids to results";
  for (const auto& [id, result] : value.items()) {
    const json* rid = Member(result, "id");
    const auto rankPlus = Integer(Member(result, "rankPlus"));
    // Each result must repeat its key as its id and name this room's rank. rankPlus is -1, 0 or 1,
    // and a missing top becomes 0 and so fails the minimum of 1.
    if (!rid || !rid->is_string() || rid->get_ref<const std::string&>() != id ||
        Integer(Member(result, "rank")) != c.rank || !rankPlus || *rankPlus < -1 || *rankPlus > 1 ||
        Integer(Member(result, "top")).value_or(0) < 1)
      return "result '" + id + "' is not a result of this room";
  }
  return {};
}

std::string RoomEntriesRemoval(const std::string& player, const json& value, const Captures& c, StoreReader& tree) {
  if (!value.is_null()) return "the entries are only removed as a whole";
  if (!InRoom(tree, player, c.rank, c.room)) return "only a member of the room settles it";
  if (!Settled(tree, c)) return "entries are removed once the room is marked inactive";
  return {};
}

std::string RoomEntry(const std::string& player, const json& value, const Captures& c, StoreReader& tree) {
  // Null passes this test, so a player may also withdraw its entry while its arena record names
  // the room.
  if (std::string problem = OwnRecord(value, player); !problem.empty()) return problem;
  if (!InRoom(tree, player, c.rank, c.room)) return "a player posts only into the room of its arena record";
  return {};
}

std::string Removal(const std::string&, const json& value, const Captures&, StoreReader&) {
  return value.is_null() ? std::string() : std::string("this node is only removed");
}

std::string RoomRemoval(const std::string&, const json& value, const Captures& c, StoreReader& tree) {
  if (!value.is_null()) return "a room is only removed";
  // Removing a room that is already gone changes nothing and is allowed.
  if (!RoomNode(tree, c, {})) return {};
  // Players take their own results out one by one through Removal; when the last is gone,
  // resultDatas itself no longer exists and the room can go.
  if (!Settled(tree, c) || RoomNode(tree, c, {"resultDatas"})) return "a room is removed once settled and collected";
  return {};
}

std::string ResetLock(const std::string&, const json& value, const Captures& c, StoreReader& tree) {
  // Member returns null for a non-object, so reading both fields before the shape test is
  // harmless.
  const auto token = Integer(Member(value, "token"));
  const auto lockedAt = Integer(Member(value, "lockedAt"));
  if (!value.is_object() || value.size() != 2 || !token || !lockedAt) return "a lock is {token, lockedAt}";
  const auto end = Ticks(Member(Get(tree, {"Tournament", c.key, "setup"}), "end"));
  if (!end || *token != *end) return "the lock's token is the end of the tournament set up";
  const auto held = Get(tree, {"Tournament", c.key, "resetToken"});
  const auto heldAt = Integer(Member(held, "lockedAt"));
  // Only a lock with the same token blocks, so one left from a tournament with another end does
  // not. A new lockedAt 5,999,999,999 ticks after the held one is refused; at 6,000,000,000 the
  // lock can be taken over.
  if (Integer(Member(held, "token")) == token && heldAt && *lockedAt - *heldAt < kLockTicks)
    return "the lock is held";
  return {};
}

std::string ResetTops(const std::string&, const json& value, const Captures& c, StoreReader& tree) {
  // Null is accepted below and clears the places, but the lock is needed for that too.
  if (!ResetLocked(tree, c)) return "places are written by the reset, under its lock";
  if (!value.is_object() && !value.is_null()) return "places are a map of ids to places";
  if (value.is_object()) {
    for (const auto& [id, place] : value.items()) {
      const auto p = Integer(&place);
      if (!p || *p < 1 || *p > kTopPlaces) return "place of '" + id + "' is not 1 to 50";
    }
  }
  return {};
}

std::string ResetEntries(const std::string&, const json& value, const Captures& c, StoreReader& tree) {
  if (!value.is_null()) return "the entries are only removed as a whole";
  if (!ResetLocked(tree, c)) return "entries are removed by the reset, under its lock";
  return {};
}

std::string ResetSetup(const std::string&, const json& value, const Captures& c, StoreReader& tree) {
  // The lock is checked against the set-up still stored, not the one being written.
  if (!ResetLocked(tree, c)) return "the set-up is written by the reset, under its lock";
  if (!Ticks(Member(value, "start")) || !Ticks(Member(value, "end")) || !Integer(Member(value, "stage")))
    return "a set-up is {start, end, stage}";
  return {};
}

std::string GiftReceipt(const std::string& player, const json& value, const Captures& c, StoreReader& tree) {
  if (!(value.is_string() && value.get_ref<const std::string&>() == player)) return "a receipt holds the player's id";
  const auto code = Get(tree, {"GiftCode", c.key});
  const auto max = Integer(Member(code, "max"));
  if (!max) return "no such gift code";
  const json* received = Member(code, "received");
  // A receipt already stored may be written again even when the code is full, as the count does
  // not grow.
  if (received && Member(*received, player.c_str())) return {};
  const std::int64_t count = received && received->is_object() ? static_cast<std::int64_t>(received->size()) : 0;
  // With max 3, a new receipt passes at 2 stored and is refused at 3.
  if (count >= *max) return "the gift code is used up";
  return {};
}

// The receipts whole, as a redemption's transaction writes them: the stored
// ones with the writer's own id added, while the code has fewer than its max
// and the writer is not among them.
std::string GiftReceipts(const std::string& player, const json& value, const Captures& c, StoreReader& tree) {
  const auto code = Get(tree, {"GiftCode", c.key});
  const auto max = Integer(Member(code, "max"));
  if (!max) return "no such gift code";
  const json* stored = Member(code, "received");
  json expected = stored && stored->is_object() ? *stored : json::object();
  // Unlike GiftReceipt, a repeat is refused here.
  if (expected.contains(player)) return "the player has received the gift code already";
  if (static_cast<std::int64_t>(expected.size()) >= *max) return "the gift code is used up";
  expected[player] = player;
  // The comparison covers the whole map: with {"a": "a"} stored, player b must send exactly {"a":
  // "a", "b": "b"}, so no receipt can be dropped or altered.
  if (value != expected) return "receipts are written as the stored ones with the player's own id added";
  return {};
}

// The five segments that lead to a room, shared by the room rules.
#define ROOM "ArenaVer3", "rankDatas", "Rank#", "rooms", "Room#"
// No two patterns fit the same path, so the order carries no meaning yet; a new overlapping one
// would have to stand before the broader rule.
const Rule kRules[] = {
    {{"Backup", "{me}"}, Anything},
    {{"Backup", "{me}", "{key}"}, Anything},
    {{"Profile", "{me}"}, Own},
    {{"ArenaVer3", "playerDatas", "{me}"}, Own},
    {{"ArenaVer3", "rankDatas", "Rank#", "info", "lastRoom"}, RoomCounter},
    {{ROOM, "info"}, RoomInfo},
    {{ROOM, "info", "timeStartedJson"}, RoomStart},
    {{ROOM, "activate"}, RoomSettle},
    {{ROOM, "resultDatas"}, RoomResults},
    {{ROOM, "playerDatas"}, RoomEntriesRemoval},
    {{ROOM, "playerDatas", "{me}"}, RoomEntry},
    {{ROOM, "resultDatas", "{me}"}, Removal},
    {{ROOM}, RoomRemoval},
    {{"Tournament", "{key}", "playerDatas", "{me}"}, Own},
    {{"Tournament", "{key}", "resetToken"}, ResetLock},
    {{"Tournament", "{key}", "playerTops"}, ResetTops},
    {{"Tournament", "{key}", "playerTops", "{me}"}, Removal},
    {{"Tournament", "{key}", "playerDatas"}, ResetEntries},
    {{"Tournament", "{key}", "setup"}, ResetSetup},
    {{"GiftCode", "{key}", "received", "{me}"}, GiftReceipt},
    {{"GiftCode", "{key}", "received"}, GiftReceipts},
};
#undef ROOM

}  // namespace

std::string WriteRules::Check(const std::string& player, const CloudPath& path, const json& value, StoreReader& tree) {
  if (player == kOperator) return {};
  for (const Rule& rule : kRules) {
    // Fresh for each rule, because a pattern that fails halfway may already have filled some
    // captures.
    Captures c;
    // The first match is final: its refusal is not retried against later rules.
    if (Matches(path, rule.pattern, player, c)) return rule.check(player, value, c, tree);
  }
  return "no rule lets a player write '" + path.ToString() + "'";
}

}  // namespace treedb
