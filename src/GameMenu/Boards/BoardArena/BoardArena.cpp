/*
 * Runs an Arena visit as a chain of asynchronous steps: sign-in, version check, server check,
 * settling the old room, collecting its reward, joining, then showing the current room. OnBegin
 * gives the visit a number that the callbacks carry, and a callback whose number no longer matches
 * visit_ stops. ShowRoom sets the state and starts a countdown, whose end calls OnBegin again, so
 * settling and joining repeat without the player reopening the board. Play uses the map kept from
 * the shown room.
 */
#include "GameMenu/Boards/BoardArena/BoardArena.h"

#include <algorithm>

#include <engine/core/Random.h>

#include "GameLoadStart/GameVersion.h"
#include "GameMenu/Boards/BoardArena/ArenaBarrierItem.h"
#include "Scripts/Account/AccountAPI.h"
#include "Scripts/Arena/ArenaSetup.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BoardUIs/Boards/GameNotice.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Loading/LoadingManager.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/GameService.h"
#include "Scripts/Others/Link.h"
#include "Scripts/Others/ServiceManager.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextIcon.h"
#include "Scripts/Others/TimeOnline.h"
#include "Scripts/Profile/Profile.h"

namespace {
std::string Text(std::string_view key) { return language::LanguageManager::GetText(key); }
}  // namespace

// ---------------------------------------------------------------- the visit

void BoardArena::OnBegin() {
  // Raising the number makes the callbacks of any earlier visit stale, including one still in
  // progress when the countdown restarts the board.
  const std::uint64_t visit = ++visit_;
  state_ = State::visiting;
  settled_ = false;
  Reset();
  if (ServiceManager::IsSignInService()) return CheckVersion(visit);
  engine::Ref<BoardArena> self(this);
  GameService::SignInService([self, visit] { if (self && self->visit_ == visit) self->CheckVersion(visit); },
                             [self, visit] { if (self && self->visit_ == visit) self->Close(); });
}

void BoardArena::OnDisable() {
  ++visit_;  // what the closed visit still gets is dropped
  // Just the visiting state changes here; a result already reached, such as running or
  // disconnected, stays.
  if (state_ == State::visiting) state_ = State::closed;
}

// Puts neutral contents on the board while the requests run: rank 1, no room, no Play button. The
// countdown stops first so that it cannot write the old time or start another visit.
void BoardArena::Reset() {
  StopRoutine(countdown_);
  if (rankSort) rankSort->SetRank(1);
  if (rankUIBG) {
    rankUIBG->Active(true);
    rankUIBG->Highlight(true);
    rankUIBG->SetRank(1);
  }
  if (noticeNoData) noticeNoData->SetActive(true);
  if (roomText) roomText->text("***");
  if (noticeText) noticeText->text("");
  if (durationText) durationText->text("");
  if (buttonPlay) buttonPlay->SetActive(false);
  if (mine) mine->gameObject()->SetActive(false);
  for (auto* list : {&poolsPlayerItem, &poolsBarrierItem}) {
    for (engine::GameObject* row : *list)
      if (row) row->SetActive(false);  // deactivated rows go back to their pool
    // The pool may hand these rows out again, so the lists must forget them; a kept pointer would
    // let a later Reset hide a row in use elsewhere.
    list->clear();
  }
}

// Leaves gameMode as it is, unlike CloseArena: the failures that end here come before this visit
// sets it to arena.
void BoardArena::Close() {
  state_ = State::closed;
  if (Board_UIs* boards = Board_UIs::Instance()) boards->CloseBoard(gameObject()->name());
}

void BoardArena::CheckVersion(std::uint64_t visit) {
  engine::Ref<BoardArena> self(this);
  GameVersion::GetVersion([self, visit](std::optional<Version> required) {
    if (!self || self->visit_ != visit) return;
    // An equal or newer application goes on. Past this line required must hold a value, so
    // CompareVersions has to give 0 or more for a missing one.
    if (CompareVersions(Version::Parse(GameVersion::applicationVersion), required) >= 0) return self->CheckServer(visit);
    GameNotice::PushConfirm(StringFormat::Format(Text("notice_updateGame"), {required->ToString()}),
                            [] { Link::Open(Link::linkGame()); });
    self->Close();
  });
}

void BoardArena::CheckServer(std::uint64_t visit) {
  engine::Ref<BoardArena> self(this);
  ArenaAPI::CheckServer([self, visit](bool on) {
    if (!self || self->visit_ != visit) return;
    if (!on) {
      self->Close();
      GameNotice::PushNotice(Text("notice_maintenanceSystem"));
      return;
    }
    GameSetup::gameMode = GameMode::arena;
    self->SettleAndCollect(visit);
  });
}

// Settling comes before collecting, and collecting before joining, because the collection takes
// the player out of the old room. A failed settlement is recorded in settled_ but does not stop
// the chain, and neither does an empty result.
void BoardArena::SettleAndCollect(std::uint64_t visit) {
  engine::Ref<BoardArena> self(this);
  ArenaAPI::CaculateAndCleanCurrentRoom([self, visit](bool settled) {
    if (!self || self->visit_ != visit) return;
    self->settled_ = settled;
    ArenaAPI::CaculateRewardAndRank([self, visit](std::optional<ArenaAPI::Result> result) {
      // The collection already moved the player out of the room: the reward is
      // credited now, even when this visit is no longer shown.
      if (result) {
        // When the board has been destroyed its own reward table is gone too, so Credit falls back
        // to the one in ResourcesData.
        auto gifts = Credit(*result, self ? self->arenaReward : nullptr);
        if (self && self->boardReward) self->boardReward->Setup(result->rank, result->rankPlus, result->top, std::move(gifts));
      }
      if (!self || self->visit_ != visit) return;
      self->Join(visit);
    });
  });
}

std::vector<std::unique_ptr<Gift>> BoardArena::Credit(const ArenaAPI::Result& result, const ArenaReward* table) {
  std::vector<std::unique_ptr<Gift>> gifts = (table ? *table : ResourcesData::GetArenaReward()).GetGift(result.rank, result.top);
  // The gifts are granted here and returned for display; using them again would grant them twice.
  for (const auto& gift : gifts) gift->Use();
  return gifts;
}

void BoardArena::Join(std::uint64_t visit) {
  const auto maps = static_cast<int>(ResourcesData::GetMapDatabases().size());
  // The upper argument is at least 6, so the range is never empty: 3 maps give 5 and 6, 12 maps
  // give 5 and 13. This draw is provisional, as Play replaces it with the map of the room shown.
  GameSetup::stageSelected = engine::Random::Range(5, std::max(5, maps) + 1);
  ArenaAPI::Entry entry;
  entry.heroSelected = GameSetup::heroSelected();
  entry.id = ArenaAPI::id();
  entry.playerName = GameDatas::playerName();
  entry.playerLevel = GameDatas::playerLevel();
  entry.countryCode = GameDatas::national();
  engine::Ref<BoardArena> self(this);
  ArenaAPI::PostData(entry, [self, visit](bool joined) {
    if (!self || self->visit_ != visit) return;
    if (!joined) return self->Disconnected();
    // The room is requested after the entry has been accepted, so that the player can be found in
    // its list.
    ArenaAPI::GetRoomCurrent([self, visit](ArenaAPI::RoomCurrent current) {
      if (!self || self->visit_ != visit) return;
      self->ShowCurrent(visit, current);
    });
  });
}

void BoardArena::Disconnected() {
  state_ = State::disconnected;
  if (noticeNoData) noticeNoData->SetActive(true);
  if (noticeText) noticeText->text(Text("notice_arenaDisconnected"));
  if (durationText) durationText->text("");
  if (buttonPlay) buttonPlay->SetActive(false);
}

void BoardArena::ShowCurrent(std::uint64_t, const ArenaAPI::RoomCurrent& current) {
  if (!current.data) return Disconnected();
  // Must be set before BuildList, which passes it to RankPlus for each place.
  ArenaSetup::rankCurrent = current.rank;
  stageSelected = current.data->info.map;
  BuildList(*current.data);
  ShowRank(current.rank);
  ShowRoom(current.room, current.duration, current.data->playerDatas.size(), current.data->info.timeStarted());
}

// ---------------------------------------------------------------- the list, the rank, the room

engine::GameObject* BoardArena::Take(const engine::Template* source, std::vector<engine::GameObject*>& taken) {
  engine::GameObject* row = source ? PoolingManager::GetObjectPooled(source, playerItemParent) : nullptr;
  if (!row) return nullptr;
  // A reused row may still stand at its old position; moving it last makes the order of the Take
  // calls the order on screen.
  row->transform().SetAsLastSibling();
  row->SetActive(true);
  taken.push_back(row);
  return row;
}

void BoardArena::BuildList(const ArenaAPI::Room& room) {
  const auto entries = room.SortedEntries();
  if (noticeNoData) noticeNoData->SetActive(entries.empty());
  if (mine) mine->gameObject()->SetActive(false);
  const auto count = static_cast<std::int32_t>(entries.size());
  const std::string me = ArenaAPI::id();
  int previous = 0;
  for (std::int32_t place = 1; place <= count; ++place) {
    const ArenaAPI::Entry& entry = entries[static_cast<std::size_t>(place - 1)];
    const int projected = ArenaSetup::RankPlus(place, count, ArenaSetup::rankCurrent);
    // A separator goes where the projection falls from 1 to 0 or from 0 to -1. Projections 1, 1,
    // 0, 0, -1 put one before place 3 and one before place 5. Place 1 never gets one, since
    // previous starts at 0 without a row behind it, and a direct fall from 1 to -1 gets none.
    const int separator = place == 1 ? 0 : previous == 1 && projected == 0 ? 1 : previous == 0 && projected == -1 ? -1 : 0;
    if (separator != 0)
      if (engine::GameObject* row = Take(barrierItemSource, poolsBarrierItem))
        if (auto* barrier = row->GetComponent<ArenaBarrierItem>()) barrier->Setup(separator);
    if (engine::GameObject* row = Take(playerItemSource, poolsPlayerItem))
      if (auto* item = row->GetComponent<ArenaPlayerItem>()) item->Setup(place, projected, entry);
    // The separate own row was hidden above and returns only if the player is in the room.
    if (mine && !me.empty() && entry.id == me) {
      mine->gameObject()->SetActive(true);
      mine->Setup(place, projected, entry);
    }
    previous = projected;
  }
}

void BoardArena::ShowRank(int rank) {
  if (rankSort) rankSort->SetRank(rank);
  if (rankUIBG) {
    rankUIBG->Active(true);
    rankUIBG->Highlight(true);
    rankUIBG->SetRank(rank);
  }
}

void BoardArena::ShowRoom(int room, int duration, std::size_t count, const DateTime& timeStarted) {
  if (room == -1) {
    // Another device collected in between: there is no room to play in.
    if (roomText) roomText->text(Text("notice_noRoomArena"));
    if (buttonPlay) buttonPlay->SetActive(false);
    state_ = State::disconnected;
    return;
  }
  // Enough members just turns the count green instead of red; it does not decide whether Play is
  // shown.
  const bool enough = count >= static_cast<std::size_t>(ArenaSetup::minCountOnRoom);
  const std::string members =
      StringFormat::Format("{0}/{1}", {std::to_string(count), std::to_string(ArenaSetup::minCountOnRoom)});
  if (roomText)
    roomText->text(StringFormat::Format(
        "{0}: {1} ({2} {3})", {Text("room"), GameExtension::ToSize(GameExtension::ToColor(room, "00FFFFFF"), 50),
                               GameExtension::ToColor(members, enough ? "00FF00FF" : "FF0000FF"), TextIcon::person}));
  if (buttonPlay) buttonPlay->SetActive(true);
  // A zero start time means that the room has not started: Play stays available and there is
  // nothing to count down.
  if (timeStarted.IsZero()) {
    state_ = State::waiting;
    if (durationText) durationText->text("");
    if (noticeText) noticeText->text(Text("notice_waitingPlayersArena"));
    return;
  }
  const DateTime now = TimeOnline::UTCValue();
  const DateTime end = timeStarted.AddHours(static_cast<double>(duration));
  StopRoutine(countdown_);
  // A room started at 10:00 with a duration of 2 ends at 12:00. At 11:00 it is running and counts
  // to 12:00; at 12:30 Play is hidden and the count goes to 12:00 plus timeDelay, after which the
  // new visit can collect.
  if (now > end) {
    state_ = State::ended;
    if (buttonPlay) buttonPlay->SetActive(false);
    if (noticeText) noticeText->text(Text("notice_summaryArena"));
    countdown_ = StartRoutine(IECountDown(now, end.AddHours(ArenaSetup::timeDelay)));
  } else {
    state_ = State::running;
    if (noticeText) noticeText->text(Text("endIn"));
    countdown_ = StartRoutine(IECountDown(now, end));
  }
}

// Moves its own copy of the time on by one second for each real second, so a change of game speed
// does not affect it.
engine::Routine BoardArena::IECountDown(DateTime now, DateTime target) {
  while (true) {
    if (now >= target) {
      // Starts a whole new visit, whose ShowRoom begins the next countdown if one is needed; this
      // one must therefore return.
      OnBegin();
      co_return;
    }
    if (durationText)
      durationText->text(StringFormat::Format("{0}: {1}", {Text("endIn"), GameExtension::GetDisplay(target - now)}));
    now = now.AddSeconds(1);
    co_await engine::Wait::RealSeconds(1.0f);
  }
}

// ---------------------------------------------------------------- play and close

void BoardArena::Play() {
  if (!ServiceManager::IsSignInService()) return;
  engine::Ref<BoardArena> self(this);
  AccountAPI::GetListBanned([self](std::vector<std::string> banned) {
    // Tests that the board is active, not the visit number, so a restart by the countdown does not
    // cancel a tap on Play.
    if (!self || !self->gameObject()->activeInHierarchy()) return;
    if (AccountAPI::IsBanned(banned, ArenaAPI::id())) {
      GameNotice::PushNotice(Text("notice_banned"));
      return;
    }
    // The profile is pushed before the scene changes; its result is ignored, so a failed push does
    // not keep the player out.
    Profile::GetMine().Push([self](bool) {
      if (!self || !self->gameObject()->activeInHierarchy()) return;
      // Join has written its random draw to GameSetup, so the room's map is put back before
      // loading.
      GameSetup::stageSelected = self->stageSelected;
      GameSetup::gameLevel = GameLevel::normal;
      LoadingManager::LoadScene("GamePlay");
    });
  });
}

void BoardArena::CloseArena() {
  // Leaving by this way also clears the arena mode set in CheckServer, so that it does not carry
  // over to other play.
  GameSetup::gameMode = GameMode::none;
  state_ = State::closed;
  if (Board_UIs* boards = Board_UIs::Instance()) boards->CloseBoard(gameObject()->name());
}
