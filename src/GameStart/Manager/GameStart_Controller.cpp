/*
 * Starts the music when the screen starts and serves its two buttons, one loading the menu scene,
 * the other opening a link and then logging the click.
 */
#include "GameStart/Manager/GameStart_Controller.h"

#include "Scripts/Loading/LoadingManager.h"
#include "Scripts/Others/AudioManager.h"
#include "Scripts/Others/GameAnalytics.h"
#include "Scripts/Others/Link.h"

void GameStart_Controller::OnStart() { AudioManager::PlayMusicStatic("loadStart_soundTrack"); }

void GameStart_Controller::Continue() { LoadingManager::LoadScene("GameMenu"); }

void GameStart_Controller::MoreGame() {
  Link::Open(Link::linkCrossGame());
  GameAnalytics::LogEventClickButton("more_game_start");
}
