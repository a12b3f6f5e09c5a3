#pragma once
// Where an online run's record goes at the end of a stage. The online work
// installs the two posts (the Arena's PostData and the Tournament's
// UploadMineData); until then a post answers false at once, as for a player
// who is not signed in, and the summary board opens all the same, telling the
// player that the run was not recorded.
#include <functional>
#include <string>

#include <engine/core/StaticState.h>

#include "Scripts/Datas/CountryCode.h"
#include "Scripts/Datas/DroneID.h"
#include "Scripts/Datas/HeroID.h"
#include "Scripts/Others/TimeSpan.h"

class StageOnline {
 public:
  // An Arena run, in the order of the Arena's player record.
  struct ArenaRun {
    std::string id;
    std::string playerName;
    int playerLevel = 1;
    CountryCode countryCode{};
    HeroID heroSelected = HeroID::none;
    DroneID droneSelected = DroneID::none;
    TimeSpan time;
    int countKilled = 0;
    int goldEarned = 0;
  };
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
    else done(false);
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
