/*
 * Runs an opening as a chain of asynchronous requests, from sign-in through version, server switch
 * and download to the lay-out. OnBegin raises opening_, and the callbacks of that chain compare
 * their captured number with it, after checking that the view still exists. LayOut derives started
 * and ended, on which Play, the countdown and the reset depend. Claiming stands apart from the
 * opening number, because a won place must be paid out even if the view has gone.
 */
#include "GameMenu/Boards/BoardTournament/NormalTournament.h"

#include <algorithm>

#include "GameLoadStart/GameVersion.h"
#include "Scripts/Account/AccountAPI.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BoardUIs/Boards/GameNotice.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/GameTournamentSetup.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Loading/LoadingManager.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/GameService.h"
#include "Scripts/Others/Link.h"
#include "Scripts/Others/ServiceManager.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TimeOnline.h"
#include "Scripts/Profile/Profile.h"

namespace {
std::string Text(std::string_view key) { return language::LanguageManager::GetText(key); }
constexpr TournamentType kType = TournamentType::normal;
}  // namespace

// ---------------------------------------------------------------- opening

void NormalTournament::OnBegin() {
  const std::uint64_t opening = ++opening_;
  state_ = State::opening;
  // A countdown left from the previous opening would go on writing its old end time to the label.
  StopRoutine(countTime_);
  if (noticeNoData) noticeNoData->SetActive(false);
  ClearRows();
  GameTournamentSetup::tournamentType = kType;
  GameSetup::gameMode = GameMode::tournament;
  if (ServiceManager::IsSignInService()) return CheckVersion(opening);
  engine::Ref<NormalTournament> self(this);
  // A successful sign-in runs OnBegin again from the top, under a new number; a failed one closes
  // the board.
  GameService::SignInService([self, opening] { if (self && self->opening_ == opening) self->OnBegin(); },
                             [self, opening] { if (self && self->opening_ == opening) self->Close(); });
}

void NormalTournament::OnDisable() {
  ++opening_;  // what the closed opening still gets is dropped
  StopRoutine(countTime_);
  // Only an opening still under way becomes closed; a finished one keeps its state.
  if (state_ == State::opening) state_ = State::closed;
}

void NormalTournament::Close() {
  state_ = State::closed;
  if (Board_UIs* boards = Board_UIs::Instance()) boards->CloseBoard("BoardTournament");
}

void NormalTournament::CheckVersion(std::uint64_t opening) {
  engine::Ref<NormalTournament> self(this);
  GameVersion::GetVersion([self, opening](std::optional<Version> required) {
    if (!self || self->opening_ != opening) return;
    // An equal or newer app goes on. A lower one gets a prompt that leads to the game's link, and
    // the board closes.
    if (CompareVersions(Version::Parse(GameVersion::applicationVersion), required) >= 0) return self->CheckServer(opening);
    GameNotice::PushConfirm(StringFormat::Format(Text("notice_updateGame"), {required->ToString()}),
                            [] { Link::Open(Link::linkGame()); });
    self->Close();
  });
}

void NormalTournament::CheckServer(std::uint64_t opening) {
  engine::Ref<NormalTournament> self(this);
  TournamentAPI::CheckServer([self, opening](bool on) {
    if (!self || self->opening_ != opening) return;
    if (!on) {
      self->Close();
      GameNotice::PushNotice(Text("notice_maintenanceSystem"));
      return;
    }
    self->Download(opening);
  });
}

void NormalTournament::Download(std::uint64_t opening) {
  engine::Ref<NormalTournament> self(this);
  TournamentAPI::DownloadData(kType, [self, opening](TournamentData data) {
    if (!self || self->opening_ != opening) return;
    // Without a set-up there is nothing to lay out, so the answer is treated as a failed
    // connection.
    if (!data.setup) {
      self->Close();
      GameNotice::PushNotice(Text("notice_canNotConnectToServer"));
      return;
    }
    self->state_ = State::shown;
    std::vector<PlayerRankStruct> entries;
    entries.reserve(data.playerDatas.size());
    // The entries can be moved out because `data` belongs to this callback. The map's key is
    // dropped, as the entry carries its own id.
    for (auto& [id, entry] : data.playerDatas) entries.push_back(std::move(entry));
    // Entries come before the set-up: laying out an ended tournament may start a reset, which
    // sends playerDatas.
    self->GeneratePlayers(std::move(entries));
    self->GenerateSetup(*data.setup);
    self->SetupReward(data.playerTops);
  });
}

// ---------------------------------------------------------------- lay-out

void NormalTournament::ClearRows() {
  for (engine::GameObject* row : rows)
    if (row) row->SetActive(false);  // deactivated rows go back to their pool
  rows.clear();
  if (mine) mine->gameObject()->SetActive(false);
}

void NormalTournament::GeneratePlayers(std::vector<PlayerRankStruct> datas) {
  if (noticeNoData) noticeNoData->SetActive(datas.empty());
  ClearRows();
  // An empty download also empties playerDatas, so the reward panel and a reset do not work with
  // entries of an earlier one.
  if (datas.empty()) {
    playerDatas.clear();
    return;
  }
  // Best first; entries that compare equal keep the order they arrived in.
  std::stable_sort(datas.begin(), datas.end(),
                   [](const PlayerRankStruct& a, const PlayerRankStruct& b) { return a.CompareTo(b) > 0; });
  playerDatas = std::move(datas);
  const std::string me = TournamentAPI::playerID();
  bool mineShown = false;
  for (std::size_t i = 0; i < playerDatas.size(); ++i) {
    const int place = static_cast<int>(i) + 1;
    const PlayerRankStruct& entry = playerDatas[i];
    if (engine::GameObject* row = playerItemSource ? PoolingManager::GetObjectPooled(playerItemSource, playerItemParent) : nullptr) {
      // A reused row may still hold an old position among its siblings; moving each one last keeps
      // the list in place order.
      row->transform().SetAsLastSibling();
      row->SetActive(true);
      rows.push_back(row);
      if (auto* item = row->GetComponent<TournamentPlayItem>()) item->Setup(place, entry);
    }
    // The first match wins. The empty test keeps an entry without an id from passing as the
    // player's own when no player id is known.
    if (mine && !mineShown && !me.empty() && entry.id == me) {
      mineShown = true;
      mine->gameObject()->SetActive(true);
      mine->Setup(place, entry);
    }
  }
}

void NormalTournament::GenerateSetup(const TournamentSetup& setup) {
  // No network time: the set-up stays as it was laid out last.
  TimeOnline::GetUTCTime([this, &setup](DateTime now) { LayOut(setup, now); });
}

void NormalTournament::LayOut(const TournamentSetup& setup, const DateTime& now) {
  // Both tests are strict: at the exact start the tournament has not begun, and at the exact end
  // it has not yet ended.
  started = setup.start < now;
  ended = setup.end < now;
  stage = setup.stage;
  // After the end the text counts towards the reset: ten minutes past the end it shows the 20 left
  // of the 30.
  if (noticeText) {
    if (!started)
      noticeText->text(StringFormat::Format(Text("notice_tournament_startIn"), {GameExtension::Display(setup.start - now)}));
    else if (ended)
      noticeText->text(Text("notice_tournament_ended") +
                       GameExtension::Display(setup.end + TimeSpan::FromMinutes(resetDelayMinutes) - now));
    else
      noticeText->text(Text("notice_tournament_goingOn"));
  }
  if (buttonPlayUI) buttonPlayUI->SetFloat("_EffectAmount", canPlay() ? 0.0f : 1.0f);
  // LayOut can run again while a countdown is active, and two of them would write to the same
  // label.
  StopRoutine(countTime_);
  if (canPlay()) countTime_ = StartRoutine(IECountDown(now, setup.end));
  else if (durationText) durationText->text("");
  // Strictly more than the delay: an end 31 minutes ago starts the reset, one exactly 30 minutes
  // ago does not.
  if (ended && now - setup.end > TimeSpan::FromMinutes(resetDelayMinutes)) ResetTournament(now, setup.end);
}

// Advances its own copy of the time by a second per real second instead of asking the network
// again. A `now` at or past the end writes nothing.
engine::Routine NormalTournament::IECountDown(DateTime now, DateTime end) {
  while (now < end) {
    if (durationText)
      durationText->text(StringFormat::Format("{0}: {1}", {Text("endIn"), GameExtension::GetDisplay(end - now)}));
    now = now.AddSeconds(1);
    co_await engine::Wait::RealSeconds(1.0f);
  }
}

void NormalTournament::SetupReward(const TournamentAPI::Places& playerTops) {
  const std::string me = TournamentAPI::playerID();
  // Claiming needs a known player id that is listed among the tops.
  if (buttonClaim) buttonClaim->interactable(!me.empty() && playerTops.contains(me));
}

void NormalTournament::ResetTournament(const DateTime& now, const DateTime& endedAt) {
  engine::Ref<NormalTournament> self(this);
  // Taken before the request, so the callback can tell whether the view was closed or reopened
  // meanwhile.
  const std::uint64_t opening = opening_;
  TournamentAPI::ResetTournament(kType, now, endedAt, playerDatas, [self, opening](bool reset) {
    // A failed step leaves the ended state shown; another opening tries again.
    if (!reset || !self) return;
    // A completed reset is counted even if this opening is over; only a current one is begun
    // again.
    ++self->resets_;
    if (self->opening_ == opening) self->OnBegin();
  });
}

// ---------------------------------------------------------------- play, claim, rewards

void NormalTournament::Play() {
  // The ban list is checked first, then the profile is pushed, then the scene loads. Both
  // callbacks give up if the view is no longer active.
  if (!canPlay() || !ServiceManager::IsSignInService()) return;
  engine::Ref<NormalTournament> self(this);
  AccountAPI::GetListBanned([self](std::vector<std::string> banned) {
    if (!self || !self->gameObject()->activeInHierarchy()) return;
    if (std::find(banned.begin(), banned.end(), TournamentAPI::playerID()) != banned.end()) {
      GameNotice::PushNotice(Text("notice_banned"));
      return;
    }
    Profile::GetMine().Push([self](bool) {
      if (!self || !self->gameObject()->activeInHierarchy()) return;
      // Set before the load so that the run finds its stage. The push's result is not looked at,
      // so the run starts either way.
      GameSetup::stageSelected = self->stage;
      GameSetup::gameLevel = GameLevel::normal;
      LoadingManager::LoadScene("GamePlay");
    });
  });
}

void NormalTournament::ClaimReward() {
  if (!ServiceManager::IsSignInService()) return;
  engine::Ref<NormalTournament> self(this);
  // Captured apart from `self`, so granting the gifts does not need the view to exist.
  const RewardTournament* table = rewardTournament;
  TournamentAPI::ResignTop(kType, TournamentAPI::playerID(), [self, table](std::int32_t place) {
    // Zero or less means there was no place to give up, so a repeated claim that gets this answer
    // grants nothing.
    if (place <= 0) {
      GameNotice::PushNotice(Text("notice_rewardClaimed"));
      return;
    }
    // The place is gone from the tree: its gifts are the player's now, shown or not.
    if (table)
      for (const auto& gift : table->GetGift(place)) gift->Use();
    if (self && self->boardNoticeReward) {
      self->boardNoticeReward->gameObject()->SetActive(true);
      self->boardNoticeReward->Setup(place);
    }
  });
}

void NormalTournament::OpenBoardReward() {
  if (!boardReward) return;
  // At most five entries are copied; with three players the panel gets three.
  const auto count = std::min(playerDatas.size(), static_cast<std::size_t>(rewardRows));
  boardReward->gameObject()->SetActive(true);
  boardReward->Setup(std::vector<PlayerRankStruct>(playerDatas.begin(), playerDatas.begin() + static_cast<std::ptrdiff_t>(count)));
}
