/*
 * Runs the stage's frame from start to payout. It readies hero and equipment data on creation,
 * keeps the music going, couples boards with the pause, and on EndGame hands over to the update
 * for the current mode. The normal mode settles its rewards and opens a result board directly,
 * while arena and tournament pass the run to StageOnline and open their summary from its callback.
 * Gold and other run figures are read from GamePlay_Data; the player's totals are kept in
 * GameDatas.
 */
#include "GamePlay/Managers/GamePlay_Controller.h"

#include <cmath>

#include <engine/core/Random.h>
#include <engine/math/Saturate.h>
#include <engine/scene/GameObject.h>

#include "GameMenu/Manager/GameMenu_Controller.h"
#include "GamePlay/Boards/BoardDefeat.h"
#include "GamePlay/Boards/BoardSummaryArena.h"
#include "GamePlay/Boards/BoardSummaryNormalTournament.h"
#include "GamePlay/Boards/BoardVictory.h"
#include "GamePlay/Character/Enemy/StageRules.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Managers/StageOnline.h"
#include "GamePlay/Managers/StageResult.h"
#include "Scripts/Datas/Equipments/EquipmentValues.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/QuestValue.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Loading/LoadingManager.h"
#include "Scripts/Others/AudioManager.h"
#include "Scripts/Others/GameAnalytics.h"
#include "Scripts/Others/ServiceManager.h"
#include "Scripts/Others/TimeGame.h"

void GamePlay_Controller::OnCreate() {
  SceneSingleton::OnCreate();
  // Before the hero loader builds the hero: the hero it builds must be owned
  // (the revive board can only select owned heroes), and its stats and skill
  // reload read the totals.
  GameSetup::KeepOwnedHero();
  EquipmentValues::CaculateData();
}

void GamePlay_Controller::OnDestroy() {
  SceneSingleton::OnDestroy();
}

void GamePlay_Controller::OnStart() {
  PlaySoundTrack(false);
  // Only normal stages at the normal level are logged as played, matching the win and defeat
  // events in NormalUpdate.
  if (GameSetup::gameMode == GameMode::normal && GameSetup::gameLevel == GameLevel::normal)
    GameAnalytics::LogEventPlayGame(GameSetup::stageSelected);
  if (GameSetup::rescuedHostageActivate() && GameSetup::gameMode == GameMode::tournament)
    OpenBoard("BoardNoticeRescuedHostage");
}

void GamePlay_Controller::OpenBoard(std::string_view boardName) { OpenAndReturnBoard(boardName); }

engine::GameObject* GamePlay_Controller::OpenAndReturnBoard(std::string_view boardName) {
  // The pause comes first and stays even if no board opens, so a caller must know that the board
  // exists; TalentSpinBox::Pick checks this beforehand.
  TimeGame::TimeScalePauseGame(0.0f);
  Board_UIs* boards = Board_UIs::Instance();
  return boards ? boards->OpenAndReturnBoard(boardName) : nullptr;
}

void GamePlay_Controller::CloseBoard(std::string_view boardName) {
  Board_UIs* boards = Board_UIs::Instance();
  if (boards) boards->CloseBoard(boardName);
  // Asked after the closing, so the stage stays paused while another board is still open and runs
  // again when the last one goes.
  TimeGame::TimeScalePauseGame(boards && boards->IsBoardOpening() ? 0.0f : 1.0f);
}

void GamePlay_Controller::CallWarningScreen() {
  if (engine::GameObject* w = warningScreenObj.get()) w->SetActive(true);
}

void GamePlay_Controller::PlaySoundTrack(bool boss) {
  // The old routine has to stop first, or its next pick would replace the boss music or run beside
  // a second routine.
  StopRoutine(soundTrack_);
  soundTrack_ = {};
  if (boss) {
    AudioManager::PlayMusicStatic("game_soundTrack_boss");
    return;
  }
  soundTrack_ = StartRoutine(IEChangeSoundTrack());
}

engine::Routine GamePlay_Controller::IEChangeSoundTrack() {
  if (soundTracks.empty()) co_return;
  for (;;) {
    // Each pick is independent, so the same track may come twice in a row.
    const AudioPackClip* clip =
        &soundTracks[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(soundTracks.size())))];
    // The scene may name a sound asset without its clip: the audio service's asset of that key.
    if (!clip->audioClip)
      if (AudioManager* audio = AudioManager::Instance())
        if (const AudioPackClip* pack = audio->FindPack(clip->name)) clip = pack;
    AudioManager::PlayMusicStatic(clip);
    // An entry that still has no clip counts as length 0, which leaves a 10 s wait; without that
    // the loop would never pause.
    const float length = clip->audioClip ? clip->audioClip->length() : 0.0f;
    co_await engine::Wait::Seconds(length + 10.0f);
  }
}

// Ends the run and settles it for the current mode. Call it once per run, since each call in a
// paying mode adds the run's gold again. The result matters to the normal mode alone.
void GamePlay_Controller::EndGame(bool victory) {
  endGame = true;
  TimeGame::TimeScalePauseGame(0.0f);
  // The cast picks the overload that takes a clip, as the function also accepts a track name.
  AudioManager::PlayMusicStatic(static_cast<const AudioPackClip*>(nullptr));
  switch (GameSetup::gameMode) {
    case GameMode::normal: NormalUpdate(victory); break;
    case GameMode::arena: ArenaUpdate(); break;
    case GameMode::tournament: TournamentUpdate(); break;
    case GameMode::tryHero: LoadingManager::LoadScene("GameMenu"); break;
    case GameMode::none: break;
  }
}

void GamePlay_Controller::NormalUpdate(bool victory) {
  GameDatas::remindUpgradeHero = !victory;
  const int stage = GameSetup::stageSelected;
  const GameLevel level = GameSetup::gameLevel;
  if (level == GameLevel::normal) {
    if (victory) {
      GameAnalytics::LogEventWinGame(stage);
    } else {
      // Counts started minutes: 2.5 minutes gives 3, and exactly 2 gives 3 as well.
      const int minutes = static_cast<int>(std::trunc(GamePlay_Data::TimeGame().TotalMinutes())) + 1;
      GameAnalytics::LogEventDefeatGame(stage, minutes);
    }
  }
  Board_UIs* boards = Board_UIs::Instance();
  // Experience and level are read before any reward is added, because the boards receive the old
  // values together with the gain.
  const int exp = GameDatas::playerExp();
  const int playerLevel = GameDatas::playerLevel();
  const int gold = GamePlay_Data::Gold();
  if (victory) {
    const int old = GameDatas::GetStarStage(stage);
    // The maximum keeps progress from falling on a replay: winning stage 3 with 7 reached leaves
    // 7, winning stage 7 gives 8.
    GameDatas::StageCurrent(std::max(GameDatas::StageCurrent(), stage + 1));
    const int stars = static_cast<int>(level) + 1;
    // Only an improvement is stored, and the quest counts just the difference: going from 1 star
    // to 3 adds 2. Winning again at a lower level changes nothing.
    if (old < stars) {
      GameDatas::SetStarStage(stage, stars);
      QuestValue::countEarnNewStar(engine::SatAdd(QuestValue::countEarnNewStar(), stars - old));
    }
    // Saturating addition holds the total at the type's limit instead of letting it overflow.
    GameDatas::playerExp(engine::SatAdd(exp, 500));
    GameDatas::Gold(engine::SatAdd(GameDatas::Gold(), gold));
    StageResult::VictoryInfo info{level, stars, playerLevel, exp, 500, gold, {}};
    if (const VictoryReward* reward = ResourcesData::GetVictoryReward(stage)) {
      for (auto& gift : reward->GetGifts(level)) {
        // Used before the move, which leaves gift empty. The shared pointer then lets the copies
        // of info refer to the same gifts.
        gift->Use();
        info.gifts.push_back(std::shared_ptr<Gift>(std::move(gift)));
      }
    }
    // Stored before the board is opened, so the result is there even if the scene has no such
    // board.
    StageResult::lastVictory() = info;
    engine::GameObject* board = boards ? boards->OpenAndReturnBoard("BoardVictory") : nullptr;
    if (auto* victoryBoard = board ? board->GetComponent<BoardVictory>() : nullptr) {
      victoryBoard->info = info;
      victoryBoard->Setup();
    }
    QuestValue::countStageWin(engine::SatAdd(QuestValue::countStageWin(), 1));
    QuestValue::countWinContinuousStage(engine::SatAdd(QuestValue::countWinContinuousStage(), 1));
    return;
  }
  // A defeat still pays: 100 experience instead of 500, and all the gold of the run.
  GameDatas::playerExp(engine::SatAdd(exp, 100));
  GameDatas::Gold(engine::SatAdd(GameDatas::Gold(), gold));
  StageResult::DefeatInfo info{level, playerLevel, exp, 100, gold};
  StageResult::lastDefeat() = info;
  engine::GameObject* board = boards ? boards->OpenAndReturnBoard("BoardDefeat") : nullptr;
  if (auto* defeat = board ? board->GetComponent<BoardDefeat>() : nullptr) {
    defeat->info = info;
    defeat->Setup();
  }
  // A defeat breaks the row of wins, which the victory branch raises by one each time.
  QuestValue::countWinContinuousStage(0);
  if (StageRules::DefeatSuggestsUpgrade(stage)) GameMenu_Controller::AddAction(MenuAction::upgrade);
}

// Collects the run into one record and posts it. The callback holds its own copy of that record
// and no pointer to this controller, so it stays valid after this method has returned.
void GamePlay_Controller::ArenaUpdate() {
  StageOnline::ArenaRun run;
  run.id = ServiceManager::GetUser().id;
  run.playerName = GameDatas::playerName();
  run.playerLevel = GameDatas::playerLevel();
  run.countryCode = GameDatas::national();
  run.heroSelected = GameSetup::heroSelected();
  run.droneSelected = GameSetup::droneSelected();
  run.time = GamePlay_Data::TimeGame();
  run.countKilled = GamePlay_Data::CountEnemiesKilled();
  run.goldEarned = GamePlay_Data::Gold();
  // The summary opens whatever the result, and says so when nothing was recorded.
  StageOnline::PostArena(run, [run](bool posted) {
    Board_UIs* boards = Board_UIs::Instance();
    engine::GameObject* board = boards ? boards->OpenAndReturnBoard("BoardSummaryArena") : nullptr;
    if (auto* summary = board ? board->GetComponent<BoardSummaryArena>() : nullptr) summary->Setup(run, posted);
  });
  // At once, whatever the post's result.
  GameDatas::Gold(engine::SatAdd(GameDatas::Gold(), run.goldEarned));
}

// Works like ArenaUpdate, but the record carries the number rescued instead of enemies killed, and
// no player level.
void GamePlay_Controller::TournamentUpdate() {
  StageOnline::TournamentRun run;
  run.id = ServiceManager::GetUser().id;
  run.playerName = GameDatas::playerName();
  run.national = GameDatas::national();
  run.heroUsed = GameSetup::heroSelected();
  run.droneUsed = GameSetup::droneSelected();
  run.countRescued = GamePlay_Data::CountRescuedTournament();
  run.time = GamePlay_Data::TimeGame();
  run.goldEarned = GamePlay_Data::Gold();
  // The summary opens for a failed upload too; posted tells it which case it is.
  StageOnline::UploadTournament(run, [run](bool posted) {
    Board_UIs* boards = Board_UIs::Instance();
    engine::GameObject* board = boards ? boards->OpenAndReturnBoard("BoardSummaryNormalTournament") : nullptr;
    if (auto* summary = board ? board->GetComponent<BoardSummaryNormalTournament>() : nullptr)
      summary->Setup(run, posted);
  });
  // Outside the callback, so the gold is paid without waiting for the upload and even if that
  // fails.
  GameDatas::Gold(engine::SatAdd(GameDatas::Gold(), run.goldEarned));
}
