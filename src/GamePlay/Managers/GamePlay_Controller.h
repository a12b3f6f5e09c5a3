#pragma once
// The stage scene's controller: totals the equipment bonuses before any
// character is built, plays the stage music, pauses the stage around every
// board that stops play, shows the red warning on hits, and ends the stage
// (EndGame) by the game mode.
#include <string_view>
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/scene/Singleton.h>

#include "Scripts/Others/AudioPackClip.h"

class GamePlay_Controller : public engine::SceneSingleton<GamePlay_Controller> {
 public:

  std::vector<AudioPackClip> soundTracks;            // scene data
  engine::Ref<engine::GameObject> warningScreenObj;  // scene data: hides itself
  bool endGame = false;
  bool autoControl = false;

  void OpenBoard(std::string_view boardName);
  engine::GameObject* OpenAndReturnBoard(std::string_view boardName);
  void CloseBoard(std::string_view boardName);
  void EndGame(bool victory);
  void CallWarningScreen();
  void PlaySoundTrack(bool boss);

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void NormalUpdate(bool victory);
  void ArenaUpdate();
  void TournamentUpdate();
  engine::Routine IEChangeSoundTrack();

  engine::RoutineHandle soundTrack_;
};
