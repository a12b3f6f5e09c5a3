#pragma once
// The tournament of the run being played; only `normal` is played.
#include "Scripts/Datas/TournamentType.h"

class GameTournamentSetup {
 public:
  static inline TournamentType tournamentType = TournamentType::normal;
};
