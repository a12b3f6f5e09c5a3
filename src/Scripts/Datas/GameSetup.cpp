#include "Scripts/Datas/GameSetup.h"

#include <engine/core/StaticState.h>

#include "Scripts/Datas/GameTournamentSetup.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Others/RemoteConfigClient.h"

HeroID GameSetup::heroSelected() { return gameMode == GameMode::tryHero ? heroTry : GameDatas::heroSelected(); }

DroneID GameSetup::droneSelected() { return GameDatas::droneSelected(); }

bool GameSetup::rescuedHostageActivate() {
  return gameMode == GameMode::tournament && GameTournamentSetup::tournamentType == TournamentType::normal;
}

bool GameSetup::rescuedHostageActivateVeryHardMode() {
  return gameMode == GameMode::normal && gameLevel == GameLevel::veryhard &&
         RemoteConfigClient::GetNumber(RemoteConfigID::type_very_hard_mode) == 2.0;
}

void GameSetup::Reset() {
  stageSelected = 1;
  gameLevel = GameLevel::normal;
  gameMode = GameMode::normal;
  maxRescuedVeryHardMode = 6;
  heroTry = HeroID::none;
}

namespace {
[[maybe_unused]] const bool kJoined = engine::StaticState::Join("GameSetup", [] { GameSetup::Reset(); });
}  // namespace
