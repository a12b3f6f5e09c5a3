/*
 * Answers what the next stage plays by combining the in-memory choices of mode, level and trial
 * hero with the saved hero and drone. KeepOwnedHero works on the saved hero, so heroSelected
 * returns its correction afterwards.
 */
#include "Scripts/Datas/GameSetup.h"

#include <engine/core/Log.h>
#include <engine/core/StaticState.h>

#include "Scripts/Datas/GameTournamentSetup.h"
#include "Scripts/Datas/Characters/HeroDatabase.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Others/RemoteConfigClient.h"

HeroID GameSetup::heroSelected() { return gameMode == GameMode::tryHero ? heroTry : GameDatas::heroSelected(); }

void GameSetup::KeepOwnedHero() {
  if (gameMode == GameMode::tryHero) return;
  const HeroID saved = GameDatas::heroSelected();
  const HeroDatabase* record = ResourcesData::GetHeroDatabase(saved);
  // Keeps the hero only if it has a record, is released and is unlocked; an id without a record
  // falls through to the default.
  if (record && !record->commingSoon && record->unlocked()) return;
  constexpr HeroID kDefault = HeroID::raphen;
  engine::Log::Warning("the saved hero " + ToString(saved) + " is not unlocked; the stage plays " + ToString(kDefault));
  // Replaces the saved choice itself, not just this run's hero.
  GameDatas::heroSelected(kDefault);
}

DroneID GameSetup::droneSelected() { return GameDatas::droneSelected(); }

bool GameSetup::rescuedHostageActivate() {
  return gameMode == GameMode::tournament && GameTournamentSetup::tournamentType == TournamentType::normal;
}

bool GameSetup::rescuedHostageActivateVeryHardMode() {
  // The remote value is read only once mode and level both match.
  return gameMode == GameMode::normal && gameLevel == GameLevel::veryhard &&
         RemoteConfigClient::GetNumber(RemoteConfigID::type_very_hard_mode) == 2.0;
}

// Must repeat the initial values in the header.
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
