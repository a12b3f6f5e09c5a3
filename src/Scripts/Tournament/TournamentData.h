#pragma once
// The state of one tournament as a download gives it: the entries (the top of
// the list, and the player's own), the unclaimed places of the last ended
// tournament, and the set-up (nothing when there is none).
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "Scripts/Tournament/PlayerRankStruct.h"
#include "Scripts/Tournament/TournamentSetup.h"

struct TournamentData {
  std::map<std::string, PlayerRankStruct> playerDatas;
  std::map<std::string, std::int32_t> playerTops;
  std::optional<TournamentSetup> setup;
};
