// One reset puts the game's static state back: each holder has joined the
// registry where it is defined, none is listed by hand in the fixtures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <engine/core/StaticState.h>

#include "GameMenu/Manager/GameMenu_Controller.h"
#include "GamePlay/Character/Enemy/EnemyScaling.h"
#include "GamePlay/Managers/StageOnline.h"
#include "GamePlay/Managers/StageResult.h"
#include "GamePlay/Managers/StageWave.h"
#include "Scripts/Arena/ArenaSetup.h"
#include "Scripts/Datas/Equipments/EquipmentValues.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/GameTournamentSetup.h"
#include "Shares/Advertisment/WatchInterstitial.h"
#include "game/GameFixture.h"

namespace gametest {
namespace {

using StaticResetTest = GameFixture;

// Checks that the game's static holders are registered under their names and that one call to
// ResetStatics puts their values back. The first test looks only at the names in the registry, the
// second dirties values in several holders, resets once and reads them again. A new holder has to
// register itself, and then needs an entry in the name list here to be covered.
TEST_F(StaticResetTest, EveryHolderJoinsTheRegistry) {
  const auto names = engine::StaticState::Names();
  for (const char* holder :
       {"EventDispatcher", "TimeGame", "GameDatas", "GameSettings", "ServiceManager", "GameSetup",
        "GameTournamentSetup", "RemoteConfigClient", "RealtimeDatabaseManager", "GraphicManager", "Link",
        "StageResult", "StageOnline", "StageWave", "WatchInterstitial", "AdsManagerID", "TimeOnline", "AdsManager",
        "GamePurchaser", "GameAnalytics", "ResourcesData", "GameMenu_Controller", "GameNotice", "EquipmentValues",
        "ArenaSetup"}) {
    // Zero means the holder never joined, and two means it registered twice under one name.
    EXPECT_EQ(std::count(names.begin(), names.end(), holder), 1) << holder;
  }
  const auto downloaders = std::count_if(names.begin(), names.end(), [](const std::string& n) {
    // Finding the prefix at position 0 means the name starts with it. The part after the colon
    // tells the two downloaders apart.
    return n.rfind("DownloaderService:", 0) == 0;
  });
  EXPECT_EQ(downloaders, 2) << "the game's fetcher and the other-games fetcher";
}

TEST_F(StaticResetTest, OneResetPutsStateBack) {
  // Each value set here differs from the one expected after the reset, for example 7 against 1, so
  // a holder that was skipped shows up.
  GameSetup::stageSelected = 7;
  GameTournamentSetup::tournamentType = TournamentType::legend;
  WatchInterstitial::countQuitGame = 3;
  StageResult::lastVictory().goldEarned = 40;
  StageOnline::postArena = [](const StageOnline::ArenaRun&, StageOnline::Done) {};
  StageWave::Install([] { return true; }, [] { return 12.0f; });
  GameMenu_Controller::AddAction(MenuAction::upgrade);
  EquipmentValues::current.percentageHp = 50;
  ArenaSetup::rankCurrent = 9;

  ResetStatics();
  EXPECT_EQ(GameSetup::stageSelected, 1);
  EXPECT_EQ(GameTournamentSetup::tournamentType, TournamentType::normal);
  EXPECT_EQ(WatchInterstitial::countQuitGame, 0);
  EXPECT_EQ(StageResult::lastVictory().goldEarned, 0);
  // An empty std::function is false, so this shows that the installed callback is gone.
  EXPECT_FALSE(StageOnline::postArena);
  EXPECT_FALSE(StageWave::bossAction());
  EXPECT_TRUE(GameMenu_Controller::actions().empty());
  EXPECT_EQ(EquipmentValues::current.percentageHp, 0.0f);
  // The rank was set to 9 through ArenaSetup and is read here through EnemyScaling, which must see
  // the reset as well.
  EXPECT_EQ(EnemyScaling::ArenaRank(), 1);
}

}  // namespace
}  // namespace gametest
