#pragma once
// "BoardArena": the menu's Arena board. Every visit (each time it becomes the
// shown board, and when a countdown ends) signs in, checks the app version and
// the Arena switch, settles the player's room when it is due, collects and
// credits the player's result, joins a room, and shows it: the ranked list
// with the projected rank changes and separators, the rank strip, the room
// line and a countdown. Play starts an Arena run on the room's stage.
//
// Each visit has a generation: the answers of an older visit (one the board
// closed or replaced) are dropped, so a quick close and reopen neither
// duplicates rows nor acts twice on one answer. A collected result is credited
// as soon as the collection answers, whatever the join gives after it.
#include <cstdint>
#include <string>
#include <vector>

#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>
#include <engine/ui/Label.h>

#include "GameMenu/Boards/BoardArena/ArenaPlayerItem.h"
#include "GameMenu/Boards/BoardArena/ArenaRankSort.h"
#include "GameMenu/Boards/BoardArena/ArenaRankUI.h"
#include "GameMenu/Boards/BoardArena/BoardRewardArena.h"
#include "Scripts/Arena/ArenaAPI.h"
#include "Scripts/Arena/ArenaReward.h"
#include "Scripts/BoardUIs/IBoard.h"
#include "Scripts/Others/DateTime.h"

class BoardArena : public engine::Component, public IBoard {
 public:
  // How the last visit ended (visiting while its requests run).
  enum class State { visiting, closed, disconnected, waiting, running, ended };

  const engine::Template* playerItemSource = nullptr;   // carries ArenaPlayerItem
  const engine::Template* barrierItemSource = nullptr;  // carries ArenaBarrierItem
  engine::Transform* playerItemParent = nullptr;
  engine::GameObject* noticeNoData = nullptr;
  ArenaRankSort* rankSort = nullptr;
  ArenaRankUI* rankUIBG = nullptr;
  engine::ui::Label* roomText = nullptr;
  engine::ui::Label* noticeText = nullptr;
  engine::ui::Label* durationText = nullptr;
  BoardRewardArena* boardReward = nullptr;
  engine::GameObject* buttonPlay = nullptr;
  const ArenaReward* arenaReward = nullptr;
  ArenaPlayerItem* mine = nullptr;  // the player's own row, outside the list

  std::vector<engine::GameObject*> poolsPlayerItem;
  std::vector<engine::GameObject*> poolsBarrierItem;
  std::int32_t stageSelected = 0;

  State state() const { return state_; }
  // Whether the last visit's settlement took the room (and wrote its results).
  bool settled() const { return settled_; }

  void OnClose() override {}
  void OnBegin() override;
  // Ban check, the profile, then the stage.
  void Play();
  // The close button: no online mode any more.
  void CloseArena();

  // The list of a room, at ArenaSetup::rankCurrent (the rows and separators in order).
  void BuildList(const ArenaAPI::Room& room);
  // The room line, the play button, the notice and the countdown.
  void ShowRoom(int room, int duration, std::size_t count, const DateTime& timeStarted);

 protected:
  void OnDisable() override;

 private:
  void Reset();
  void Disconnected();
  void Close();
  void CheckVersion(std::uint64_t visit);
  void CheckServer(std::uint64_t visit);
  void SettleAndCollect(std::uint64_t visit);
  void Join(std::uint64_t visit);
  void ShowCurrent(std::uint64_t visit, const ArenaAPI::RoomCurrent& current);
  void ShowRank(int rank);
  // Grants the gifts of a result's rank and place (from `table`, else the content's) and returns them.
  static std::vector<std::unique_ptr<Gift>> Credit(const ArenaAPI::Result& result, const ArenaReward* table);
  engine::GameObject* Take(const engine::Template* source, std::vector<engine::GameObject*>& taken);
  engine::Routine IECountDown(DateTime now, DateTime target);

  std::uint64_t visit_ = 0;
  State state_ = State::closed;
  bool settled_ = false;
  engine::RoutineHandle countdown_;
};
