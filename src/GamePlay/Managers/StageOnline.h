#pragma once
// Where an online run's record goes at the end of a stage: an Arena run to
// ArenaAPI::PostData, a Tournament run to TournamentAPI::UploadMineData (as a
// normal tournament). Either answers once; the summary board opens then and
// tells the player when the run was not recorded. Tests may install either post.
#include <functional>
#include <string>

#include <engine/core/StaticState.h>

#include "Scripts/Arena/ArenaAPI.h"
#include "Scripts/Tournament/TournamentAPI.h"

class StageOnline {
 public:
  // An Arena run: the Arena's entry record.
  using ArenaRun = Arena::RankData::Room::PlayerData;
  // A Tournament run: the Tournament's entry record.
  using TournamentRun = PlayerRankStruct;
  using Done = std::function<void(bool)>;

  static inline std::function<void(const ArenaRun&, Done)> postArena;
  static inline std::function<void(const TournamentRun&, Done)> uploadTournament;

  static void PostArena(const ArenaRun& run, Done done) {
    if (postArena) postArena(run, std::move(done));
    else ArenaAPI::PostData(run, std::move(done));
  }
  static void UploadTournament(const TournamentRun& run, Done done) {
    if (uploadTournament) uploadTournament(run, std::move(done));
    else TournamentAPI::UploadMineData(run, TournamentType::normal, std::move(done));
  }
  static void Reset() {
    postArena = nullptr;
    uploadTournament = nullptr;
  }
  // Back to its start with the other static state (engine/core/StaticState.h).
  static inline const bool joined_ = engine::StaticState::Join("StageOnline", [] { Reset(); });
};
