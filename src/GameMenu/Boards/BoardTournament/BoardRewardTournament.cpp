/*
 * Pairs row i with place i + 1. With five rows and three players, rows four and five get their
 * gifts but no entry.
 */
#include "GameMenu/Boards/BoardTournament/BoardRewardTournament.h"

void BoardRewardTournament::Setup(const std::vector<PlayerRankStruct>& playerDatas) {
  for (std::size_t i = 0; i < tournamentRewardItems.size(); ++i) {
    const int place = static_cast<int>(i) + 1;
    std::optional<PlayerRankStruct> entry;
    if (i < playerDatas.size()) entry = playerDatas[i];
    if (TournamentRewardItem* row = tournamentRewardItems[i])
      row->Setup(data ? data->GetGift(place) : std::vector<std::unique_ptr<Gift>>{}, entry, place);
  }
}
