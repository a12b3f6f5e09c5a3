/*
 * Carries a player's run through the Arena in the realtime database: posting finds or creates a
 * room, a later call settles a finished room into results, and another collects the player's own
 * result and new rank. The longer operations are chains in which each request starts in the reply
 * to the one before, and a failed step ends the chain with false or an empty answer. Steps that
 * several clients may race for go through transactions. The player's record ties the calls
 * together, since it names the rank and room to work on.
 */
#include "Scripts/Arena/ArenaAPI.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <engine/core/Log.h>
#include <engine/core/StaticState.h>

#include "Scripts/Arena/ArenaSetup.h"
#include "Scripts/BoardUIs/Boards/GameLayout.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/Cloud/RealtimeDatabaseManager.h"
#include "Scripts/Others/ServiceManager.h"
#include "Scripts/Others/TimeOnline.h"

namespace {
using Json = nlohmann::json;
using Snap = std::optional<engine::CloudSnapshot>;
using Entry = ArenaAPI::Entry;
using Result = ArenaAPI::Result;
using Room = ArenaAPI::Room;
using BoolCallback = ArenaAPI::BoolCallback;

// The last request of each kind, so that CancelAllProcess can stop it.
struct Handles {
  // Several callers share a slot, such as getRoom for joining, posting and plain reads, so a newer
  // request replaces the handle of an older one. changeLastRoom and changeRoomInfo are the two
  // steps of CreateRoom.
  engine::RoutineHandle checkServer, postData, getData, getPlayerData, pushPlayerData, getRankInfo, getRoom,
      getRoomInfo, deactivateRoom, changeLastRoom, changeRoomInfo, pushResult, getResult;
};
// A function-local static is built on first use, so it is ready even for code that runs during
// static initialisation.
Handles& Kept() {
  static Handles handles;
  return handles;
}
// The constant exists only for the call in its initialiser, which registers a function that puts
// every handle back to its empty state.
[[maybe_unused]] const bool kJoined = engine::StaticState::Join("ArenaAPI", [] { Kept() = Handles{}; });

// A read's outcome: failed, or done with the node's value when it exists.
struct Read {
  // True with no value means the node is missing or null. Callers rely on the difference: a
  // missing player record means a new player, while a failed read must stop the chain.
  bool ok = false;
  std::optional<Json> value;
};

// Accepts an empty callback, so callers that do not care about the outcome can pass {}.
void Answer(const BoolCallback& callback, bool value) {
  if (callback) callback(value);
}

// Without a manager, done runs at once with a failed Read, before this returns. Otherwise the busy
// display is lowered before done runs, so that a done which starts the next request can raise it
// again. done itself must not be empty, as it is called unchecked.
void ReadNode(engine::RoutineHandle* slot, const std::string& path, bool busy, std::function<void(Read)> done) {
  if (!RealtimeDatabaseManager::Instance()) return done({});
  if (busy) GameLayout::ShowProcess(true);
  auto handle = RealtimeDatabaseManager::DownloadDatabase(path, [busy, done = std::move(done)](Snap snapshot) {
    if (busy) GameLayout::ShowProcess(false);
    Read read;
    read.ok = snapshot.has_value();
    // A stored null counts as missing, so callers have a single "no value" case.
    if (snapshot && snapshot->Exists() && !snapshot->value->is_null()) read.value = std::move(snapshot->value);
    done(std::move(read));
  });
  if (slot) *slot = handle;
}

void WriteJson(engine::RoutineHandle* slot, const std::string& path, const JsonParse::Json& value, bool busy,
               BoolCallback done) {
  if (!RealtimeDatabaseManager::Instance()) return Answer(done, false);
  if (busy) GameLayout::ShowProcess(true);
  auto handle = RealtimeDatabaseManager::UploadDatabaseJson(path, JsonParse::ToJson(value), [busy, done](bool ok) {
    if (busy) GameLayout::ShowProcess(false);
    Answer(done, ok);
  });
  if (slot) *slot = handle;
}

// Uploads null in place of a value, which removes the node. It takes no slot, so CancelAllProcess
// does not reach removals.
void RemoveNode(const std::string& path, bool busy, BoolCallback done) {
  if (!RealtimeDatabaseManager::Instance()) return Answer(done, false);
  if (busy) GameLayout::ShowProcess(true);
  RealtimeDatabaseManager::UploadDatabase(path, nullptr, [busy, done](bool ok) {
    if (busy) GameLayout::ShowProcess(false);
    Answer(done, ok);
  });
}

// A transaction whose rule either writes a new value or keeps what is stored
// (nothing: keep). Keeping aborts without a write and still answers true, as
// the node then holds what the rule wants; a failure answers false.
using KeepOrWrite = std::function<std::optional<Json>(const std::optional<Json>& current)>;
void Transaction(engine::RoutineHandle* slot, const std::string& path, KeepOrWrite rule, bool busy, BoolCallback done) {
  if (!RealtimeDatabaseManager::Instance()) return Answer(done, false);
  if (busy) GameLayout::ShowProcess(true);
  // Shared by both lambdas, because the final reply only tells whether a write was committed and
  // cannot say that the rule chose to keep.
  auto kept = std::make_shared<bool>(false);
  auto handle = RealtimeDatabaseManager::RunTransaction(
      path,
      [rule = std::move(rule), kept](const std::optional<Json>& current) {
        std::optional<Json> next = rule(current && !current->is_null() ? current : std::nullopt);
        *kept = !next.has_value();
        return next ? engine::CloudTransactionStep::Commit(std::move(*next)) : engine::CloudTransactionStep::Abort();
      },
      [busy, done, kept](bool committed) {
        if (busy) GameLayout::ShowProcess(false);
        // A kept value gives committed false and kept true, so the answer is true; a write that
        // does not go through gives false for both.
        Answer(done, committed || *kept);
      });
  if (slot) *slot = handle;
}

// The game's records as plain tree values.
Json Plain(const JsonParse::Json& value) { return Json::parse(JsonParse::ToJson(value), nullptr, false); }

template <typename Record>
std::optional<Record> Decode(const Read& read) {
  // Failed, missing and non-object all become nullopt here. Code that has to tell a missing node
  // from a failed read uses the Read itself.
  if (!read.ok || !read.value || !read.value->is_object()) return std::nullopt;
  return Record::FromJson(*read.value);
}

std::string EntryPath(const std::string& id, int rank, int room) {
  return Arena::RoomPath(rank, room) + "/playerDatas/" + id;
}
std::string ResultPath(const std::string& id, int rank, int room) {
  return Arena::RoomPath(rank, room) + "/resultDatas/" + id;
}

// ---- the joining chain's steps

void RoomPost(const Entry& entry, int rank, int room, BoolCallback callback) {
  ArenaAPI::PostData(entry, rank, room, std::move(callback));
}

void JoinInto(const Entry& entry, int rank, int room, BoolCallback callback) {
  // The record is written before the entry. If the post then fails, the record already names the
  // room, and the next PostData goes straight back to it instead of joining another.
  ArenaAPI::PushPlayerData(entry.id, rank, room, [entry, rank, room, callback](bool ok) {
    if (!ok) return Answer(callback, false);
    RoomPost(entry, rank, room, callback);
  });
}

// The player is in no room of `rank`: the newest room when it takes members, else the next one.
void Join(const Entry& entry, int rank, BoolCallback callback) {
  ReadNode(&Kept().getRankInfo, Arena::RankInfoPath(rank), true, [entry, rank, callback](Read infoRead) {
    // The rank's info must exist; without it there is no room number to start from, so the join
    // gives up rather than assume one.
    if (!infoRead.ok || !infoRead.value) return Answer(callback, false);
    const auto info = Arena::RankData::Info::FromJson(*infoRead.value);
    const int last = info.lastRoom;
    ReadNode(&Kept().getRoom, Arena::RoomPath(rank, last), true, [entry, rank, info, last, callback](Read roomRead) {
      if (!roomRead.ok) return Answer(callback, false);
      const bool exists = roomRead.value.has_value();
      const Room room = exists ? Room::FromJson(*roomRead.value) : Room{};
      // A room takes newcomers only while it is younger than the rank's duration: created at 10:00
      // with 24 hours, it is closed to them from 10:00 the next day. Without a creation date it
      // counts from the zero date and so reads as too old.
      if (exists && room.avaiable() &&
          TimeOnline::UTCValue() < room.info.timeCreated().AddHours(static_cast<double>(info.duration)))
        return JoinInto(entry, rank, last, callback);
      // With lastRoom 7, a full or too old Room7 leads to 8, while a Room7 that does not exist yet
      // is created under 7 itself.
      const int next = exists ? last + 1 : last;
      // Clients that pick the same number at once all get true, since CreateRoom keeps what is
      // already there, and so they end up in the same room.
      ArenaAPI::CreateRoom(rank, next, [entry, rank, next, callback](bool created) {
        if (!created) return Answer(callback, false);
        JoinInto(entry, rank, next, callback);
      });
    });
  });
}

// The record names a room the player can no longer post into: back to no room, and join anew.
void Rejoin(const Entry& entry, int rank, BoolCallback callback) {
  // The rank is kept and only the room is cleared. If the new join fails halfway, the record says
  // "no room" and the next post starts with Join again.
  ArenaAPI::PushPlayerData(entry.id, rank, -1, [entry, rank, callback](bool ok) {
    if (!ok) return Answer(callback, false);
    Join(entry, rank, callback);
  });
}

void PostIntoRecordedRoom(const Entry& entry, const Arena::PlayerData& record, BoolCallback callback) {
  const int rank = record.rank, n = record.room;
  ReadNode(&Kept().getRoom, Arena::RoomPath(rank, n), true, [entry, rank, n, callback](Read read) {
    // A failed read says nothing about the room, so the player must not be moved out of it here.
    if (!read.ok) return Answer(callback, false);
    if (!read.value) {
      engine::Log::Info("room gone " + std::to_string(n));
      return Rejoin(entry, rank, callback);
    }
    const Room room = Room::FromJson(*read.value);
    if (!room.activate) {
      engine::Log::Info("room deactivate " + std::to_string(n));
      // A result waits for its collection, and a room that still holds
      // entries but no results is being settled: both are for a later visit.
      // Settled without the player (results without one for it, or nothing
      // left at all), the room has nothing more for the player.
      const bool settling = room.resultDatas.empty() && !room.playerDatas.empty();
      if (settling || room.resultDatas.contains(entry.id)) return Answer(callback, false);
      return Rejoin(entry, rank, callback);
    }
    // Neither the member limit nor the room's age is tested: the record already names this room,
    // so a full one still takes the member's better run.
    RoomPost(entry, rank, n, callback);
  });
}

// A local placeholder for showing a player without a room; nothing is written to the database.
Room EmptyRoomCreatedNow() {
  Room room;
  room.info.timeCreated(TimeOnline::UTCValue());
  return room;
}
}  // namespace

// ---------------------------------------------------------------- helpers

std::string ArenaAPI::id() { return ServiceManager::GetUser().id; }

std::string ArenaAPI::GetRankTex(int rank) { return language::LanguageManager::GetText("rank_name_" + std::to_string(rank)); }

// ---------------------------------------------------------------- single requests

void ArenaAPI::CheckServer(BoolCallback callback) {
  ReadNode(&Kept().checkServer, Arena::SwitchPath(), false, [callback](Read read) {
    // A failed read, a missing switch and a value that is no boolean all answer false, so the
    // Arena counts as open only on a stored true.
    Answer(callback, read.ok && read.value && read.value->is_boolean() && read.value->get<bool>());
  });
}

void ArenaAPI::GetPlayerData(const std::string& id, std::function<void(std::optional<Arena::PlayerData>)> callback) {
  ReadNode(&Kept().getPlayerData, Arena::PlayerPath(id), true, [callback](Read read) {
    if (!callback) return;
    // Only a failed read gives nullopt. A missing node gives the default record, rank 1 and room
    // -1, whose id is empty.
    if (!read.ok) return callback(std::nullopt);
    callback(read.value ? Arena::PlayerData::FromJson(*read.value) : Arena::PlayerData{});
  });
}

void ArenaAPI::PushPlayerData(const std::string& id, int rank, int room, BoolCallback callback) {
  // Replaces the whole record, so a caller that changes only the room still has to pass the
  // current rank.
  Arena::PlayerData record{id, rank, room};
  WriteJson(&Kept().pushPlayerData, Arena::PlayerPath(id), record.ToJson(), true, std::move(callback));
}

void ArenaAPI::GetRankInfo(int rank, std::function<void(std::optional<Arena::RankData::Info>)> callback) {
  ReadNode(&Kept().getRankInfo, Arena::RankInfoPath(rank), true, [callback](Read read) {
    if (callback) callback(Decode<Arena::RankData::Info>(read));
  });
}

void ArenaAPI::GetRoom(int rank, int room, std::function<void(std::optional<Room>)> callback) {
  ReadNode(&Kept().getRoom, Arena::RoomPath(rank, room), true, [callback](Read read) {
    if (callback) callback(Decode<Room>(read));
  });
}

void ArenaAPI::GetRoomInfo(int rank, int room, std::function<void(std::optional<Room::Info>)> callback) {
  ReadNode(&Kept().getRoomInfo, Arena::RoomPath(rank, room) + "/info", true, [callback](Read read) {
    if (callback) callback(Decode<Room::Info>(read));
  });
}

void ArenaAPI::GetData(const std::string& id, int rank, int room, std::function<void(std::optional<Entry>)> callback) {
  ReadNode(&Kept().getData, EntryPath(id, rank, room), true, [callback](Read read) {
    if (callback) callback(Decode<Entry>(read));
  });
}

void ArenaAPI::GetResult(const std::string& id, int rank, int room,
                         std::function<void(std::optional<Result>)> callback) {
  ReadNode(&Kept().getResult, ResultPath(id, rank, room), true, [callback](Read read) {
    if (callback) callback(Decode<Result>(read));
  });
}

void ArenaAPI::DeactivateRoom(int rank, int room, BoolCallback callback) {
  // Transaction is not used here because it answers true when the stored value is kept. An abort
  // must answer false in this case, or every client that came too late would settle the room as
  // well.
  if (!RealtimeDatabaseManager::Instance()) return Answer(callback, false);
  GameLayout::ShowProcess(true);
  // Only the settler that finds the switch absent takes the room: the others abort.
  Kept().deactivateRoom = RealtimeDatabaseManager::RunTransaction(
      Arena::RoomPath(rank, room) + "/activate",
      [](const std::optional<Json>& current) {
        // Any stored value aborts, even true, so an active room has to have no switch at all.
        if (current && !current->is_null()) return engine::CloudTransactionStep::Abort();
        return engine::CloudTransactionStep::Commit(false);
      },
      [callback](bool committed) {
        GameLayout::ShowProcess(false);
        Answer(callback, committed);
      });
}

// Raises the counter first and writes the room's info second. If the second step fails, the
// counter names a room that does not exist, and the next Join creates it under that same number.
void ArenaAPI::CreateRoom(int rank, int room, BoolCallback callback) {
  Transaction(
      &Kept().changeLastRoom, Arena::LastRoomPath(rank),
      [room](const std::optional<Json>& current) -> std::optional<Json> {
        // The counter never goes down: for room 8 a stored 7 becomes 8, while a stored 8 or 9
        // stays.
        if (current && current->is_number_integer() && current->get<std::int64_t>() >= room) return std::nullopt;
        return Json(room);
      },
      true, [rank, room, callback](bool ok) {
        if (!ok) return Answer(callback, false);
        const int map = GameSetup::stageSelected;
        Transaction(
            &Kept().changeRoomInfo, Arena::RoomPath(rank, room) + "/info",
            [map](const std::optional<Json>& current) -> std::optional<Json> {
              // Whoever writes the info first sets the map and the creation date; later clients
              // keep both.
              if (current) return std::nullopt;
              // The switch is left out on purpose of the lock: DeactivateRoom commits only where
              // "activate" is absent.
              return Json{{"map", map}, {"timeCreatedJson", Room::Info::DateText(TimeOnline::UTCValue())}};
            },
            true, callback);
      });
}

void ArenaAPI::PushResult(int rank, int room, const std::map<std::string, Result>& results, BoolCallback callback) {
  JsonParse::Json map = JsonParse::Json::object();
  for (const auto& [key, result] : results) map[key] = result.ToJson();
  // Overwrites the whole result node in a single write, so members never see only some of the
  // places.
  WriteJson(&Kept().pushResult, Arena::RoomPath(rank, room) + "/resultDatas", map, true, std::move(callback));
}

void ArenaAPI::DeleteResult(const std::string& id, int rank, int room, BoolCallback callback) {
  RemoveNode(ResultPath(id, rank, room), true, std::move(callback));
}

void ArenaAPI::DeleteDatas(int rank, int room, BoolCallback callback) {
  RemoveNode(Arena::RoomPath(rank, room) + "/playerDatas", true, std::move(callback));
}

void ArenaAPI::DeleteRoom(int rank, int room, BoolCallback callback) {
  RemoveNode(Arena::RoomPath(rank, room), false, std::move(callback));
}

// ---------------------------------------------------------------- posting

void ArenaAPI::PostData(Entry entry, BoolCallback callback) {
  if (!ServiceManager::IsSignInService()) return Answer(callback, false);
  // The entry is always posted under the signed-in user's id, whatever id the caller filled in.
  entry.id = id();
  ReadNode(&Kept().getPlayerData, Arena::PlayerPath(entry.id), true, [entry, callback](Read read) {
    if (!read.ok) return Answer(callback, false);
    // A player without a record starts from the defaults and so goes on to Join at rank 1.
    const Arena::PlayerData record = read.value ? Arena::PlayerData::FromJson(*read.value) : Arena::PlayerData{};
    if (record.room == -1) return Join(entry, record.rank, callback);
    PostIntoRecordedRoom(entry, record, callback);
  });
}

void ArenaAPI::PostData(const Entry& entry, int rank, int room, BoolCallback callback) {
  // The stored entry is compared on the node itself, so that a failed read
  // never passes for "no entry" and two posts cannot interleave.
  Transaction(
      &Kept().postData, EntryPath(entry.id, rank, room),
      [entry](const std::optional<Json>& current) -> std::optional<Json> {
        // A tie keeps the stored run: with 10:00 and 30 kills stored, a new 10:00 with 30 or 25
        // kills changes nothing, and the caller still gets true.
        if (current && current->is_object() && Entry::FromJson(*current).CompareTo(entry) >= 0) return std::nullopt;
        return Plain(entry.ToJson());
      },
      true, [rank, room, callback](bool ok) {
        Answer(callback, ok);
        // Runs after the caller has its answer and does not affect it. It also runs when the older
        // entry was kept, so a start that was missed before gets another chance.
        if (ok) CheckRoomStarted(rank, room);
      });
}

void ArenaAPI::CheckRoomStarted(int rank, int room) {
  ReadNode(&Kept().getRoom, Arena::RoomPath(rank, room), true, [rank, room](Read read) {
    const auto data = Decode<Room>(read);
    // Stops for a room without a creation date and for one that has already started.
    if (!data || data->info.timeCreatedJson.empty() || !data->info.timeStarted().IsZero()) return;
    if (data->playerDatas.size() < static_cast<std::size_t>(ArenaSetup::minCountOnRoom)) return;
    // Taken once before the transaction. If several members reach this point together, the first
    // stored date stands and the others keep it, so the room's end does not move.
    const std::string started = Room::Info::DateText(TimeOnline::UTCValue());
    Transaction(
        nullptr, Arena::RoomPath(rank, room) + "/info/timeStartedJson",
        [started](const std::optional<Json>& current) -> std::optional<Json> {
          if (current) return std::nullopt;
          return Json(started);
        },
        false, {});
  });
}

void ArenaAPI::GetRoomCurrent(std::function<void(RoomCurrent)> callback) {
  auto answer = [callback](RoomCurrent current) {
    if (callback) callback(std::move(current));
  };
  if (!ServiceManager::IsSignInService()) return answer({});
  GetPlayerData(id(), [answer](std::optional<Arena::PlayerData> record) {
    if (!record) return answer({});
    // No room yet: the answer holds a placeholder room created now and 24 hours, the same as the
    // default duration in the rank's info.
    if (record->room == -1) return answer({record->rank, -1, 24, EmptyRoomCreatedNow()});
    const int rank = record->rank, n = record->room;
    GetRoom(rank, n, [answer, rank, n](std::optional<Room> room) {
      // A room that could not be read does not stop the chain; the answer then has the rank and
      // number but no room. Missing rank info, however, gives the empty answer.
      GetRankInfo(rank, [answer, rank, n, room](std::optional<Arena::RankData::Info> info) {
        if (!info) return answer({});
        answer({rank, n, info->duration, room});
      });
    });
  });
}

// ---------------------------------------------------------------- settlement and collection

void ArenaAPI::CaculateAndCleanCurrentRoom(BoolCallback callback) {
  if (!ServiceManager::IsSignInService()) return Answer(callback, false);
  GetPlayerData(id(), [callback](std::optional<Arena::PlayerData> record) {
    if (!record || record->room == -1) return Answer(callback, false);
    const int rank = record->rank, n = record->room;
    GetRankInfo(rank, [callback, rank, n](std::optional<Arena::RankData::Info> info) {
      // A duration of zero or less would let a room be settled almost as soon as it started, so it
      // ends the call.
      if (!info || info->duration <= 0) return Answer(callback, false);
      const int duration = info->duration;
      GetRoomInfo(rank, n, [callback, rank, n, duration](std::optional<Room::Info> roomInfo) {
        if (!roomInfo) return Answer(callback, false);
        const DateTime started = roomInfo->timeStarted();
        if (started.IsZero()) return Answer(callback, false);
        const double hours = (TimeOnline::UTCValue() - started).TotalHours();
        // The delay is added to the duration and the limit itself is not enough: with 24 hours,
        // settling begins only after more than 24 plus timeDelay hours since the start.
        if (!(hours > duration + ArenaSetup::timeDelay)) return Answer(callback, false);
        GetRoom(rank, n, [callback, rank, n](std::optional<Room> room) {
          if (!room || !room->activate) return Answer(callback, false);
          // The lock is taken only after every check has passed, because nothing here switches a
          // room back on. From this point on, just the client that got true goes further.
          DeactivateRoom(rank, n, [callback, rank, n, room](bool locked) {
            if (!locked) return Answer(callback, false);
            const auto entries = room->SortedEntries();
            const auto size = static_cast<std::int32_t>(entries.size());
            std::map<std::string, Result> results;
            for (std::int32_t place = 1; place <= size; ++place) {
              // Places count from 1 and the list from 0, best first: place 1 is entries[0], and in
              // a room of 10 the last is place 10 at entries[9].
              const Entry& entry = entries[static_cast<std::size_t>(place - 1)];
              results[entry.id] = Result{entry.id, rank, place, ArenaSetup::RankPlus(place, size, rank)};
            }
            // Results are stored before the entries are removed. In the other order a failed push
            // would lose every run; this way the entries remain, and PostIntoRecordedRoom sees the
            // room as still being settled.
            PushResult(rank, n, results, [callback, rank, n](bool pushed) {
              if (!pushed) return Answer(callback, false);
              DeleteDatas(rank, n, callback);
            });
          });
        });
      });
    });
  });
}

void ArenaAPI::CaculateRewardAndRank(std::function<void(std::optional<Result>)> callback) {
  auto answer = [callback](std::optional<Result> result) {
    if (callback) callback(std::move(result));
  };
  if (!ServiceManager::IsSignInService()) return answer(std::nullopt);
  const std::string me = id();
  GetPlayerData(me, [answer, me](std::optional<Arena::PlayerData> record) {
    if (!record || record->room == -1) return answer(std::nullopt);
    const int rank = record->rank, n = record->room;
    GetResult(me, rank, n, [answer, me, rank, n](std::optional<Result> result) {
      // No result yet, or a failed read: the record stays as it is, so the call can be repeated
      // later.
      if (!result) return answer(std::nullopt);
      // Keeps the new rank within the allowed range: a player at rankMax with a rankPlus of 1
      // stays at rankMax.
      const int newRank = std::clamp(rank + result->rankPlus, ArenaSetup::rankMin, ArenaSetup::rankMax);
      // The new rank is written before the result is deleted. If this write fails, the result is
      // still there for another try; deleting first could lose the rank change. Room -1 also frees
      // the player to join again.
      PushPlayerData(me, newRank, -1, [answer, me, rank, n, result](bool written) {
        if (!written) return answer(std::nullopt);
        // The record holds the new rank: the result is the player's now, whatever the removal gives.
        DeleteResult(me, rank, n, [answer, rank, n, result](bool removed) {
          // If the removal failed, the room still holds this result and cannot be empty, so the
          // check would be pointless. The answer does not wait for the clean-up.
          if (removed) DeleteRoomIfSummarized(rank, n);
          answer(result);
        });
      });
    });
  });
}

void ArenaAPI::DeleteRoomIfSummarized(int rank, int room) {
  GetRoom(rank, room, [rank, room](std::optional<Room> data) {
    // Each member removes its own result, so the room goes once the last one is collected. An
    // active room also has no results, which is why the switch is tested too.
    if (data && !data->activate && data->resultDatas.empty()) DeleteRoom(rank, room, {});
  });
}

// Stops the latest request in each slot. Removals and the stamp of a room's start are kept in no
// slot and carry on.
void ArenaAPI::CancelAllProcess() {
  Handles& h = Kept();
  for (engine::RoutineHandle* handle :
       {&h.checkServer, &h.postData, &h.getData, &h.getPlayerData, &h.pushPlayerData, &h.getRankInfo, &h.getRoom,
        &h.getRoomInfo, &h.deactivateRoom, &h.changeLastRoom, &h.changeRoomInfo, &h.pushResult, &h.getResult})
    RealtimeDatabaseManager::StopProcess(*handle);
  // The display is normally lowered in a request's reply, which a stopped request may never reach,
  // so it is lowered here directly.
  GameLayout::ShowProcess(false);
}
