/*
 * Reads and writes the tournament's cloud nodes and answers through callbacks. Single requests go
 * through ReadRef or WriteValue, which deal with the offline case and the busy indicator;
 * LockReset and ResignTop talk to the database manager themselves. The chains nest single
 * requests, each started in the callback of the one before, so their order is the nesting order.
 * No state is kept between calls: what a later step needs travels in the captures.
 */
#include "Scripts/Tournament/TournamentAPI.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <engine/core/Random.h>

#include "Scripts/Account/AccountAPI.h"
#include "Scripts/BoardUIs/Boards/GameLayout.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Others/Cloud/RealtimeDatabaseManager.h"
#include "Scripts/Others/JsonMembers.h"
#include "Scripts/Others/ServiceManager.h"
#include "Scripts/Others/TimeOnline.h"

namespace {
using Json = nlohmann::json;
using Snap = std::optional<engine::CloudSnapshot>;
using BoolCallback = TournamentAPI::BoolCallback;

// A read's outcome: failed, or done with the node's value when it holds one.
struct Read {
  // True with an empty value means the node is absent; false says nothing about the node.
  bool ok = false;
  std::optional<Json> value;
};

// Callers may pass an empty callback, and calling an empty std::function would throw.
void Answer(const BoolCallback& callback, bool value) {
  if (callback) callback(value);
}

void Busy(bool on) { GameLayout::ShowProcess(on); }

// The offline check comes before Busy(true), so the early answer leaves no indicator on. Callers
// that run the indicator themselves pass busy as false.
void ReadRef(const std::optional<engine::CloudReference>& ref, bool busy, std::function<void(Read)> done) {
  if (!RealtimeDatabaseManager::Instance()) return done({});
  if (busy) Busy(true);
  RealtimeDatabaseManager::DownloadQuery(ref, [busy, done = std::move(done)](Snap snapshot) {
    // Turned off before done runs, because done may start the next request, which turns the
    // indicator on again for itself.
    if (busy) Busy(false);
    Read read;
    read.ok = snapshot.has_value();
    // A stored JSON null counts as no value, so callers need to test only for an empty optional.
    if (snapshot && snapshot->Exists() && !snapshot->value->is_null()) read.value = std::move(snapshot->value);
    done(std::move(read));
  });
}

void ReadNode(const std::string& path, bool busy, std::function<void(Read)> done) {
  ReadRef(RealtimeDatabaseManager::GetReference(path), busy, std::move(done));
}

// A null value serves as the removal of the node, which is how DeletePlayerDatas uses it.
void WriteValue(const std::string& path, const Json& value, BoolCallback done) {
  if (!RealtimeDatabaseManager::Instance()) return Answer(done, false);
  Busy(true);
  RealtimeDatabaseManager::UploadDatabase(
      path, value,
      [done](bool ok) {
        Busy(false);
        Answer(done, ok);
      },
      TournamentAPI::writeTimeoutSeconds);
}

// Goes through text to turn the ordered JSON of the records into the plain nlohmann::json that the
// database calls take. ToJson has already replaced invalid UTF-8, so the parse gets well-formed
// text. Plain JSON sorts its keys, so declaration order ends here.
Json Plain(const JsonParse::Json& value) { return Json::parse(JsonParse::ToJson(value), nullptr, false); }

std::string MinePath(TournamentType type, const std::string& id) {
  return TournamentAPI::TypePath(type) + "/playerDatas/" + id;
}

// A failed read, an absent node and a node that is not an object all give an empty map. One
// malformed child is skipped without losing the others.
TournamentAPI::Entries ReadEntries(const Read& read) {
  TournamentAPI::Entries out;
  if (!read.ok || !read.value || !read.value->is_object()) return out;
  for (auto it = read.value->begin(); it != read.value->end(); ++it) {
    auto entry = PlayerRankStruct::FromJson(it.value());
    if (!entry) continue;
    if (entry->id.empty()) entry->id = it.key();  // the map is keyed by the id
    out.emplace(it.key(), std::move(*entry));
  }
  return out;
}

// The player's own entry: failed (nothing), or read with the entry when one is stored.
void ReadMine(TournamentType type, std::function<void(bool ok, std::optional<PlayerRankStruct>)> done) {
  const std::string id = TournamentAPI::playerID();
  if (id.empty()) return done(false, std::nullopt);
  ReadNode(MinePath(type, id), true, [done](Read read) {
    if (!read.ok) return done(false, std::nullopt);
    // A stored value that is not an object gives true with no entry, so UploadMineData treats it
    // as absent and writes over it.
    done(true, read.value ? PlayerRankStruct::FromJson(*read.value) : std::nullopt);
  });
}
}  // namespace

// ---------------------------------------------------------------- helpers

std::string TournamentAPI::playerID() { return ServiceManager::GetUser().id; }

std::string TournamentAPI::TypePath(TournamentType type) { return std::string(tournamentPath) + ToString(type); }

std::int64_t TournamentAPI::UtcTicks(const DateTime& value) { return value.ToUniversalTime().Ticks(); }

// ---------------------------------------------------------------- single requests

void TournamentAPI::CheckServer(BoolCallback callback) {
  ReadNode(std::string(tournamentPath) + "activate", true, [callback](Read read) {
    // The type is tested before get<bool>, which throws on a value that is not a boolean.
    Answer(callback, read.ok && read.value && read.value->is_boolean() && read.value->get<bool>());
  });
}

void TournamentAPI::LoadSetup(TournamentType type, std::function<void(std::optional<TournamentSetup>)> callback) {
  ReadNode(TypePath(type) + "/setup", true, [callback](Read read) {
    if (!callback) return;
    callback(read.ok && read.value ? TournamentSetup::FromJson(*read.value) : std::nullopt);
  });
}

void TournamentAPI::LoadPlayerDatas(TournamentType type, std::function<void(Entries)> callback) {
  std::optional<engine::CloudReference> query = RealtimeDatabaseManager::GetReference(TypePath(type) + "/playerDatas");
  // The order is ascending, so the last topCount children are those with the highest counts. The
  // answer is a map keyed by id, which loses that order; Ranked restores it.
  if (query) query = query->OrderByChild("countRescued").LimitToLast(static_cast<std::size_t>(topCount));
  if (!query) {
    if (callback) callback({});
    return;
  }
  ReadRef(query, true, [callback](Read read) {
    if (callback) callback(ReadEntries(read));
  });
}

void TournamentAPI::LoadMineData(TournamentType type, std::function<void(std::optional<PlayerRankStruct>)> callback) {
  // The success flag is dropped here, so a failed read looks like a missing entry. Code that
  // decides whether to write must use ReadMine instead.
  ReadMine(type, [callback](bool, std::optional<PlayerRankStruct> entry) {
    if (callback) callback(std::move(entry));
  });
}

void TournamentAPI::LoadPlayerTops(TournamentType type, std::function<void(Places)> callback) {
  ReadNode(TypePath(type) + "/playerTops", true, [callback](Read read) {
    Places out;
    if (read.ok && read.value && read.value->is_object())
      for (auto it = read.value->begin(); it != read.value->end(); ++it) {
        std::int32_t place = 0;
        // A place that does not read as a 32-bit integer is left out and the other places are
        // kept.
        if (JsonMembers::Int32(&it.value(), place)) out[it.key()] = place;
      }
    if (callback) callback(std::move(out));
  });
}

void TournamentAPI::UploadMineData(const PlayerRankStruct& data, TournamentType type, BoolCallback callback) {
  if (data.id.empty()) return Answer(callback, false);
  // The stored entry is that of the signed-in player, while the write goes to data.id, so callers
  // must pass an entry whose id is playerID().
  ReadMine(type, [data, type, callback](bool ok, std::optional<PlayerRankStruct> stored) {
    // A failed read says nothing about the stored entry: writing now could
    // put a worse run over the best one.
    if (!ok) return Answer(callback, false);
    // An equal or worse run is a success without a write: with 12 rescued stored at 300 seconds, a
    // new 12 at 280 compares as -1 and the stored entry stays.
    if (stored && data.CompareTo(*stored) <= 0) return Answer(callback, true);
    UploadPlayerData(data, type, callback);
  });
}

void TournamentAPI::UploadPlayerData(const PlayerRankStruct& data, TournamentType type, BoolCallback callback) {
  if (data.id.empty()) return Answer(callback, false);
  WriteValue(MinePath(type, data.id), Plain(data.ToJson()), std::move(callback));
}

void TournamentAPI::UploadPlayerTops(const Places& places, TournamentType type, BoolCallback callback) {
  // Made an object explicitly, because a default Json is null and empty places would then be sent
  // as a removal.
  Json map = Json::object();
  for (const auto& [id, place] : places) map[id] = place;
  WriteValue(TypePath(type) + "/playerTops", map, std::move(callback));
}

void TournamentAPI::DeletePlayerDatas(TournamentType type, BoolCallback callback) {
  WriteValue(TypePath(type) + "/playerDatas", nullptr, std::move(callback));
}

void TournamentAPI::UploadSetup(TournamentType type, const TournamentSetup& setup, BoolCallback callback) {
  WriteValue(TypePath(type) + "/setup", Plain(setup.ToJson()), std::move(callback));
}

// Has no side effects, so a transaction can run it repeatedly. A lock that is absent, malformed or
// of another token is replaced, however young it is. For a lock of the same token taken at tick T,
// T + 5,999,999,999 still aborts and T + 6,000,000,000 commits a new one.
std::optional<Json> TournamentAPI::LockValue(const std::optional<Json>& current, std::int64_t token,
                                             std::int64_t nowTicks) {
  if (current && current->is_object()) {
    const auto held = current->find("token");
    const auto at = current->find("lockedAt");
    if (held != current->end() && at != current->end() && held->is_number_integer() && at->is_number_integer() &&
        held->get<std::int64_t>() == token && nowTicks - at->get<std::int64_t>() < lockTicks)
      return std::nullopt;
  }
  return Json{{"token", token}, {"lockedAt", nowTicks}};
}

void TournamentAPI::LockReset(TournamentType type, const DateTime& endedAt, BoolCallback callback) {
  if (!RealtimeDatabaseManager::Instance()) return Answer(callback, false);
  // Clients that saw the same tournament end compute the same token, whatever time zone their
  // DateTime is in.
  const std::int64_t token = UtcTicks(endedAt);
  RealtimeDatabaseManager::RunTransaction(
      TypePath(type) + "/resetToken",
      [token](const std::optional<Json>& current) {
        // The network time anew at every run of the rule.
        auto next = LockValue(current, token, UtcTicks(TimeOnline::UTCValue()));
        return next ? engine::CloudTransactionStep::Commit(std::move(*next)) : engine::CloudTransactionStep::Abort();
      },
      [callback](bool locked) { Answer(callback, locked); }, writeTimeoutSeconds);
}

void TournamentAPI::ResignTop(TournamentType type, const std::string& id, std::function<void(std::int32_t)> callback) {
  auto answer = [callback](std::int32_t place) {
    if (callback) callback(place);
  };
  // Both early answers come before Busy(true); from there on each path must call Busy(false) once
  // before it answers.
  if (id.empty() || !RealtimeDatabaseManager::Instance()) return answer(-1);
  const std::string path = TypePath(type) + "/playerTops/" + id;
  // One busy span from the read to the end of the removal.
  Busy(true);
  ReadNode(path, false, [path, answer](Read read) {
    std::int32_t place = 0;
    if (!read.ok || !read.value || !JsonMembers::Int32(&*read.value, place)) {
      Busy(false);
      return answer(-1);
    }
    // The place is answered only after its removal is confirmed, so a caller that rewards the
    // answer does not reward a place still known to be stored.
    RealtimeDatabaseManager::UploadDatabase(
        path, nullptr,
        [answer, place](bool removed) {
          Busy(false);
          answer(removed ? place : -1);
        },
        writeTimeoutSeconds);
  });
}

// ---------------------------------------------------------------- chains

void TournamentAPI::DownloadData(TournamentType type, std::function<void(TournamentData)> callback) {
  // Shared by the nested callbacks, which run after this function has returned.
  auto data = std::make_shared<TournamentData>();
  // Moves the data out, so it must run once and last.
  auto done = [data, callback] {
    if (callback) callback(std::move(*data));
  };
  // A failed step does not stop the chain: its part of the data stays empty and the next request
  // still starts.
  LoadSetup(type, [type, data, done](std::optional<TournamentSetup> setup) {
    data->setup = std::move(setup);
    LoadPlayerDatas(type, [type, data, done](Entries entries) {
      data->playerDatas = std::move(entries);
      // Named because two routes lead to it: directly, or after the extra read of the player's own
      // entry.
      auto tops = [type, data, done] {
        LoadPlayerTops(type, [data, done](Places places) {
          data->playerTops = std::move(places);
          AccountAPI::GetListBanned([data, done](std::vector<std::string> banned) {
            // Comes after the player's own entry was added, so that entry is removed too when the
            // player is banned.
            for (const std::string& id : banned) {
              data->playerDatas.erase(id);
              data->playerTops.erase(id);
            }
            done();
          });
        });
      };
      const std::string me = playerID();
      if (me.empty() || data->playerDatas.contains(me)) return tops();
      LoadMineData(type, [data, tops](std::optional<PlayerRankStruct> mine) {
        // An entry read alone does not get its id from the node's key as in ReadEntries, so one
        // without an id is dropped rather than stored under an empty key.
        if (mine && !mine->id.empty()) data->playerDatas[mine->id] = std::move(*mine);
        tops();
      });
    });
  });
}

TournamentAPI::Places TournamentAPI::PlacesOf(const std::vector<PlayerRankStruct>& ranked) {
  Places places;
  const auto count = std::min(ranked.size(), static_cast<std::size_t>(topCount));
  // Index 0 gets place 1 and index 49 place 50; entries from index 50 on get none.
  for (std::size_t i = 0; i < count; ++i) places[ranked[i].id] = static_cast<std::int32_t>(i + 1);
  return places;
}

TournamentSetup TournamentAPI::NextSetup(const DateTime& now, std::int32_t maps) {
  TournamentSetup setup;
  // The upper bound is exclusive, hence the + 1: 5 maps draw from 2 to 5. With fewer than 2 maps
  // the range is still valid and gives stage 2.
  setup.stage = engine::Random::Range(2, std::max(2, maps) + 1);
  setup.start = now.AddMinutes(10);
  setup.end = now.AddDays(5);
  return setup;
}

std::vector<PlayerRankStruct> TournamentAPI::Ranked(const Entries& entries) {
  std::vector<PlayerRankStruct> out;
  out.reserve(entries.size());
  for (const auto& [id, entry] : entries) out.push_back(entry);
  // Ties keep the map's order, ascending by key, so clients holding the same entries hand out the
  // same places. The test must stay strictly greater, since sorting needs a comparison that is
  // false for equal entries.
  std::stable_sort(out.begin(), out.end(),
                   [](const PlayerRankStruct& a, const PlayerRankStruct& b) { return a.CompareTo(b) > 0; });
  return out;
}

void TournamentAPI::ResetTournament(TournamentType type, const DateTime& now, const DateTime& endedAt,
                                    const std::vector<PlayerRankStruct>& ranked, BoolCallback callback) {
  // Worked out before the first request, because ranked is a reference that may be gone when the
  // callbacks run.
  const Places places = PlacesOf(ranked);
  const auto maps = static_cast<std::int32_t>(ResourcesData::GetMapDatabases().size());
  LockReset(type, endedAt, [type, now, places, maps, callback](bool locked) {
    if (!locked) return Answer(callback, false);
    // The places are written while the old entries still exist, so a failure here leaves the data
    // they were computed from.
    UploadPlayerTops(places, type, [type, now, maps, callback](bool placed) {
      if (!placed) return Answer(callback, false);
      // The old entries must go first: left in the list they would compete
      // in the new tournament. On failure the lock runs out and a later client
      // resets again.
      DeletePlayerDatas(type, [type, now, maps, callback](bool cleared) {
        if (!cleared) return Answer(callback, false);
        UploadSetup(type, NextSetup(now, maps), callback);
      });
    });
  });
}
