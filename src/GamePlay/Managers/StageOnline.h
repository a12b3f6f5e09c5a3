#pragma once
// Where an online run's record goes at the end of a stage: an Arena run to
// ArenaAPI::PostData. The Tournament's upload is still to come: until it is
// installed its post answers false at once, as for a player who is not signed
// in, and the summary board opens all the same, telling the player that the
// run was not recorded. Tests may install either post.
#include <functional>
#include <string>

#include <engine/core/StaticState.h>

#include "Scripts/Arena/ArenaAPI.h"
#include "Scripts/Datas/CountryCode.h"
#include "Scripts/Datas/DroneID.h"
#include "Scripts/Datas/HeroID.h"
#include "Scripts/Others/TimeSpan.h"

class StageOnline {
 public:
  // An Arena run: the Arena's entry record.
  using ArenaRun = Arena::RankData::Room::PlayerData;
  // A Tournament run, in the order of the Tournament's rank record.
  struct TournamentRun {
    std::string id;
    std::string playerName;
    CountryCode national{};
    HeroID heroUsed = HeroID::none;
    DroneID droneUsed = DroneID::none;
    int countRescued = 0;
    TimeSpan time;
    int goldEarned = 0;
  };
  using Done = std::function<void(bool)>;

  static inline std::function<void(const ArenaRun&, Done)> postArena;
  static inline std::function<void(const TournamentRun&, Done)> uploadTournament;

  static void PostArena(const ArenaRun& run, Done done) {
    if (postArena) postArena(run, std::move(done));
    else ArenaAPI::PostData(run, std::move(done));
  }
  static void UploadTournament(const TournamentRun& run, Done done) {
    if (uploadTournament) uploadTournament(run, std::move(done));
    else done(false);
  }
  static void Reset() {
    postArena = nullptr;
    uploadTournament = nullptr;
  }
  // Back to its start with the other static state (engine/core/StaticState.h).
  static inline const bool joined_ = engine::StaticState::Join("StageOnline", [] { Reset(); });
};
