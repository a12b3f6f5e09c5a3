#pragma once
// The Arena's client on the cloud tree: single requests through the database
// gateway, and the chains built from them (posting an entry, joining or
// creating a room, the start check, the current room, settling a room and
// collecting a result). Every chain answers exactly once, on the main thread,
// and takes each time decision on the network clock (TimeOnline::UTCValue).
// Each request ends within the database client's time-outs, so every chain
// does too; a request stopped by CancelAllProcess ends its chain unanswered.
//
// Reads tell three outcomes apart: failed (or offline), absent, present. A
// failed step fails its chain; only an absent node counts as "none". Rules
// that depend on what is stored run inside transactions: the better-entry rule
// of a post, the upward-only room counter, the room's info and start time
// (written only while absent), and the settlement's lock (the room's "activate"
// switch, which only the first settler sets).
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <engine/routine/Routine.h>

#include "Scripts/Arena/Arena.h"

class ArenaAPI {
 public:
  using Entry = Arena::RankData::Room::PlayerData;
  using Result = Arena::RankData::Room::ResultData;
  using Room = Arena::RankData::Room;
  using BoolCallback = std::function<void(bool)>;

  // What GetRoomCurrent answers.
  struct RoomCurrent {
    std::int32_t rank = 1;
    std::int32_t room = -1;
    std::int32_t duration = 24;
    std::optional<Room> data;
  };

  // The signed-in user's id, read anew at every use.
  static std::string id();
  // The language text of "rank_name_" + rank.
  static std::string GetRankTex(int rank);

  // ---- single requests (busy indicator on while they wait, but CheckServer and DeleteRoom)
  // True only when the switch holds the boolean true.
  static void CheckServer(BoolCallback callback);
  // The record; a fresh one (rank 1, room -1, no id) when there is none; nothing when the read failed.
  static void GetPlayerData(const std::string& id, std::function<void(std::optional<Arena::PlayerData>)> callback);
  static void PushPlayerData(const std::string& id, int rank, int room, BoolCallback callback);
  // Nothing when missing or when the read failed (the same below).
  static void GetRankInfo(int rank, std::function<void(std::optional<Arena::RankData::Info>)> callback);
  static void GetRoom(int rank, int room, std::function<void(std::optional<Room>)> callback);
  static void GetRoomInfo(int rank, int room, std::function<void(std::optional<Room::Info>)> callback);
  static void GetData(const std::string& id, int rank, int room, std::function<void(std::optional<Entry>)> callback);
  static void GetResult(const std::string& id, int rank, int room, std::function<void(std::optional<Result>)> callback);
  // Sets the switch to false when it is absent. True only for the client
  // that set it: a room already inactive answers false.
  static void DeactivateRoom(int rank, int room, BoolCallback callback);
  // Raises the rank's counter to `room` (never lowers it), then writes the
  // room's info unless it exists (the stage GameSetup::stageSelected, the
  // creation time). True when the info exists afterwards.
  static void CreateRoom(int rank, int room, BoolCallback callback);
  static void PushResult(int rank, int room, const std::map<std::string, Result>& results, BoolCallback callback);
  static void DeleteResult(const std::string& id, int rank, int room, BoolCallback callback);
  static void DeleteDatas(int rank, int room, BoolCallback callback);
  static void DeleteRoom(int rank, int room, BoolCallback callback);

  // ---- chains
  // Posts the signed-in player's entry into the player's room, joining or
  // creating one first when the player is in none. A record that names a room
  // which is gone, or was settled without a result for the player, is set
  // back to no room at the same rank and the player joins anew (a room being
  // settled, inactive with entries and no results yet, answers false). False at once
  // when nobody is signed in; true when the entry is stored or the stored one
  // stayed because it is better or equal; false when any step failed.
  static void PostData(Entry entry, BoolCallback callback);
  // Into room `room` of `rank`: keeps the stored entry when it is better or
  // equal (decided in a transaction), then runs the start check.
  static void PostData(const Entry& entry, int rank, int room, BoolCallback callback);
  // Writes the start time once the room holds ArenaSetup::minCountOnRoom entries. Reports nothing.
  static void CheckRoomStarted(int rank, int room);
  static void GetRoomCurrent(std::function<void(RoomCurrent)> callback);

  // Settles the player's room when it is due: only the client whose
  // deactivation took the room writes the results and removes the entries.
  // True when this call settled the room.
  static void CaculateAndCleanCurrentRoom(BoolCallback callback);
  // Collects the player's result: the record takes the new rank (kept within
  // ArenaSetup::rankMin..rankMax) and no room, the result goes, and the room
  // goes with its last result. The result, or nothing when there was none or
  // the record could not be written.
  static void CaculateRewardAndRank(std::function<void(std::optional<Result>)> callback);
  // Removes the room when it is inactive and holds no results. Reports nothing.
  static void DeleteRoomIfSummarized(int rank, int room);

  // Stops the kept requests (their chains never answer) and hides the busy indicator.
  static void CancelAllProcess();
};
