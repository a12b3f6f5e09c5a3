#pragma once
// The Tournament's client on the cloud tree, under "Tournament/<type>/": the
// set-up, the entries (the player's best run each), the places of the last
// ended tournament, and the reset lock. Every operation answers exactly once,
// on the main thread.
//
// Reads tell three outcomes apart: failed (or offline), absent, present. Only
// a node that holds no value counts as absent; a failed read of the player's
// own entry fails the end-of-run upload instead of writing over the best run
// (it answers false at once when offline). Every write, removal and
// transaction is bounded by writeTimeoutSeconds, so a run that ends offline
// reaches its summary.
//
// The reset of an ended tournament is guarded by a lock at "resetToken": its
// token is the ended tournament's end, in ticks (100 ns since 0001-01-01
// UTC), and it holds for lockTicks from the network time at which it was
// taken. The reset stops at the first step that fails (the old entries must
// go before a new set-up is written); the lock then runs out and a later
// client resets again.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/Datas/TournamentType.h"
#include "Scripts/Others/DateTime.h"
#include "Scripts/Tournament/PlayerRankStruct.h"
#include "Scripts/Tournament/TournamentData.h"
#include "Scripts/Tournament/TournamentSetup.h"

class TournamentAPI {
 public:
  using BoolCallback = std::function<void(bool)>;
  using Places = std::map<std::string, std::int32_t>;
  using Entries = std::map<std::string, PlayerRankStruct>;

  static constexpr const char* tournamentPath = "Tournament/";
  static constexpr std::int64_t lockTicks = 6'000'000'000;  // ten minutes
  static constexpr std::int32_t topCount = 50;               // entries downloaded, places handed out
  static constexpr float writeTimeoutSeconds = 20;

  // The signed-in user's id, read anew at every use.
  static std::string playerID();
  // "Tournament/" + the type's member name.
  static std::string TypePath(TournamentType type);
  // 100-nanosecond units since 0001-01-01 of the UTC instant.
  static std::int64_t UtcTicks(const DateTime& value);

  // ---- single requests (busy indicator on while they wait, but LockReset)
  // True only when "Tournament/activate" holds the boolean true.
  static void CheckServer(BoolCallback callback);
  // Nothing when missing, unreadable or when the read failed.
  static void LoadSetup(TournamentType type, std::function<void(std::optional<TournamentSetup>)> callback);
  // The topCount entries with the highest countRescued; empty on failure.
  static void LoadPlayerDatas(TournamentType type, std::function<void(Entries)> callback);
  // The player's own entry; nothing when missing, unreadable, failed, or nobody is signed in.
  static void LoadMineData(TournamentType type, std::function<void(std::optional<PlayerRankStruct>)> callback);
  static void LoadPlayerTops(TournamentType type, std::function<void(Places)> callback);
  // Signed-in id and entry download, then the new run unless the stored one
  // is as good: true when the stored entry stays or `data` was written; false
  // when `data.id` is empty, the read of the stored entry failed or the write failed.
  static void UploadMineData(const PlayerRankStruct& data, TournamentType type, BoolCallback callback);
  // False at once, with no request, when `data.id` is empty.
  static void UploadPlayerData(const PlayerRankStruct& data, TournamentType type, BoolCallback callback);
  static void UploadPlayerTops(const Places& places, TournamentType type, BoolCallback callback);
  static void DeletePlayerDatas(TournamentType type, BoolCallback callback);
  static void UploadSetup(TournamentType type, const TournamentSetup& setup, BoolCallback callback);
  // True when this client took the lock for the tournament that ended at `endedAt`.
  static void LockReset(TournamentType type, const DateTime& endedAt, BoolCallback callback);
  // The lock's rule on the stored value, at `nowTicks`: the value to commit, or
  // nothing (abort) when a lock of the same token is younger than lockTicks.
  static std::optional<nlohmann::json> LockValue(const std::optional<nlohmann::json>& current, std::int64_t token,
                                                 std::int64_t nowTicks);
  // Reads the player's place and removes it: the place once it is removed;
  // -1 for an empty id, no place, a failed read or a failed removal.
  static void ResignTop(TournamentType type, const std::string& id, std::function<void(std::int32_t)> callback);

  // ---- chains
  // Set-up, top entries, the player's own entry when it is not among them,
  // places; banned players are taken out of the entries and the places.
  static void DownloadData(TournamentType type, std::function<void(TournamentData)> callback);
  // The reset of the tournament that ended at `endedAt`, laid out at `now`:
  // the lock, the places of `ranked` (best first), the entries removed, the
  // next set-up. True once the new set-up is written; false at the first step
  // that fails (nothing more is written).
  static void ResetTournament(TournamentType type, const DateTime& now, const DateTime& endedAt,
                              const std::vector<PlayerRankStruct>& ranked, BoolCallback callback);
  // Places 1 to topCount for the first entries of `ranked`.
  static Places PlacesOf(const std::vector<PlayerRankStruct>& ranked);
  // The next tournament: a stage drawn from 2 to `maps`, starting 10 minutes
  // after `now` and ending 5 days after it.
  static TournamentSetup NextSetup(const DateTime& now, std::int32_t maps);
  // The entries best first.
  static std::vector<PlayerRankStruct> Ranked(const Entries& entries);
};
