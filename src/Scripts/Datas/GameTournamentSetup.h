#pragma once
// The tournament of the run being played; only `normal` is played.
#include <engine/core/StaticState.h>

#include "Scripts/Datas/TournamentType.h"

class GameTournamentSetup {
 public:
  static inline TournamentType tournamentType = TournamentType::normal;
  // Back to its start with the other static state (engine/core/StaticState.h).
  static inline const bool joined_ =
      engine::StaticState::Join("GameTournamentSetup", [] { tournamentType = TournamentType::normal; });
};
