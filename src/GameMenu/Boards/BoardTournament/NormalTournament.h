#pragma once
// The view of the normal tournament on "BoardTournament". Each opening signs
// in, checks the app version and the server switch, downloads the state, and
// lays it out: the ranked entries with the player's own row, the set-up's
// state and countdown against the network time, and the claim of a place won
// earlier. Play starts a run on the tournament's stage while it runs. The
// first client that lays out a tournament ended more than 30 minutes ago
// resets it (under the lock, see TournamentAPI) and opens again on the new one.
//
// Each opening has a generation: the answers of an older one (closed or
// replaced) are dropped, so a quick close and reopen neither duplicates rows
// nor acts twice on one answer.
#include <cstdint>
#include <vector>

#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>
#include <engine/ui/Selectable.h>
#include <engine/ui/Label.h>

#include "GameMenu/Boards/BoardTournament/BoardNoticeRewardTournament.h"
#include "GameMenu/Boards/BoardTournament/BoardRewardTournament.h"
#include "GameMenu/Boards/BoardTournament/TournamentPlayItem.h"
#include "Scripts/Others/DateTime.h"
#include "Scripts/Others/ImageMaterial.h"
#include "Scripts/Tournament/RewardTournament.h"
#include "Scripts/Tournament/TournamentAPI.h"

class NormalTournament : public engine::Component {
 public:
  // How the last opening ended (opening while its requests run).
  enum class State { opening, closed, shown };
  static constexpr double resetDelayMinutes = 30;  // after the end, before the reset
  static constexpr int rewardRows = 5;             // players the reward list names

  const engine::Template* playerItemSource = nullptr;  // carries TournamentPlayItem
  engine::Transform* playerItemParent = nullptr;
  engine::GameObject* noticeNoData = nullptr;
  engine::ui::Label* durationText = nullptr;
  engine::ui::Label* noticeText = nullptr;
  ImageMaterial* buttonPlayUI = nullptr;
  engine::ui::Button* buttonClaim = nullptr;
  BoardRewardTournament* boardReward = nullptr;
  const RewardTournament* rewardTournament = nullptr;
  BoardNoticeRewardTournament* boardNoticeReward = nullptr;
  TournamentPlayItem* mine = nullptr;  // the player's own row, outside the list

  std::vector<PlayerRankStruct> playerDatas;  // best first
  std::vector<engine::GameObject*> rows;
  std::int32_t stage = 0;
  bool started = false;
  bool ended = false;
  bool canPlay() const { return started && !ended; }

  State state() const { return state_; }
  // Resets this view completed (the new set-up written).
  int resets() const { return resets_; }

  void OnBegin();
  void Play();
  void ClaimReward();
  void OpenBoardReward();

  void GeneratePlayers(std::vector<PlayerRankStruct> datas);
  // Lays the set-up out at the network time; nothing when that time cannot be read.
  void GenerateSetup(const TournamentSetup& setup);
  void SetupReward(const TournamentAPI::Places& playerTops);
  // The lay-out at a given time (GenerateSetup after its read).
  void LayOut(const TournamentSetup& setup, const DateTime& now);

 protected:
  void OnDisable() override;

 private:
  void Close();
  void CheckVersion(std::uint64_t opening);
  void CheckServer(std::uint64_t opening);
  void Download(std::uint64_t opening);
  void ResetTournament(const DateTime& now, const DateTime& endedAt);
  void ClearRows();
  engine::Routine IECountDown(DateTime now, DateTime end);

  std::uint64_t opening_ = 0;
  State state_ = State::closed;
  int resets_ = 0;
  engine::RoutineHandle countTime_;
};
