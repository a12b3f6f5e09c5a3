#include "GameStart/Manager/GameStart_Controller.h"

#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/GameSetup.h"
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
  LoadingManager::LoadScene("GamePlay");
}

void GameStart_Controller::MoreGame() {
  Link::Open(Link::linkCrossGame());
  GameAnalytics::LogEventClickButton("more_game_start");
}
