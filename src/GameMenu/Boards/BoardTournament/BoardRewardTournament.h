#pragma once
// The tournament's reward panel: one row per place from 1, each with the
// place's gifts and the player who holds it now.
#include <vector>

#include <engine/scene/Component.h>

#include "GameMenu/Boards/BoardTournament/TournamentRewardItem.h"
#include "Scripts/Tournament/PlayerRankStruct.h"
#include "Scripts/Tournament/RewardTournament.h"

class BoardRewardTournament : public engine::Component {
 public:
  const RewardTournament* data = nullptr;
  std::vector<TournamentRewardItem*> tournamentRewardItems;  // in place order

  // `playerDatas`: the leading entries, best first.
  void Setup(const std::vector<PlayerRankStruct>& playerDatas);
  void Close() { gameObject()->SetActive(false); }
};
