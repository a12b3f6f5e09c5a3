#include "GameStart/Manager/GameStart_Controller.h"

#include <engine/core/Log.h>

#include "Scenes/StageLauncher.h"
#include "Scripts/BoardUIs/Boards/GameNotice.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Loading/LoadingManager.h"
#include "Scripts/Others/AudioManager.h"
#include "Scripts/Others/GameAnalytics.h"
#include "Scripts/Others/Link.h"

void GameStart_Controller::OnStart() { AudioManager::PlayMusicStatic("loadStart_soundTrack"); }

void GameStart_Controller::Continue() {
  if (GameDatas::StageCurrent() > 1) {
    LoadingManager::LoadScene("GameMenu");
    return;
  }
  GameSetup::gameMode = GameMode::normal;
  GameSetup::stageSelected = 1;
  GameSetup::gameLevel = GameLevel::normal;
  // A stage without its map, hero or waves would run with nothing to do and never end: the player
  // stays here and is told.
  if (const std::string problem = scenes::StageBuildProblem(); !problem.empty()) {
    engine::Log::Error("stage 1 cannot be built: " + problem);
    GameNotice::PushNotice(language::LanguageManager::GetText("notice_stageUnavailable"));
    return;
  }
  LoadingManager::LoadScene("GamePlay");
}

void GameStart_Controller::MoreGame() {
  Link::Open(Link::linkCrossGame());
  GameAnalytics::LogEventClickButton("more_game_start");
}
