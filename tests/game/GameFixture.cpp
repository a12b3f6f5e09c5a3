#include "game/GameFixture.h"

#include "Scripts/Datas/GameTournamentSetup.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/GameSettings.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Others/Cloud/RealtimeDatabaseManager.h"
#include "Scripts/Others/Downloader.h"
#include "Scripts/Others/EventDispatcher.h"
#include "Scripts/Others/GraphicManager.h"
#include "Scripts/Others/Link.h"
#include "KordaneMoreGame/Downloader.h"
#include "Scripts/Others/RemoteConfigClient.h"
#include "Scripts/Others/ServiceManager.h"
#include "Scripts/Others/TimeGame.h"

#include "Templates/StageTemplates.h"

namespace gametest {

void GameFixture::SetUp() {
  testsupport::EngineFixture::SetUp();
  // The content registry resolves template names when it loads, as the app's
  // set-up has registered them by then.
  templates::RegisterStageTemplates();
  store_ = std::make_shared<engine::SqlitePrefStore>(dataDir_ + "/prefs.sqlite");
  ASSERT_TRUE(store_->IsOpen());
  SavePrefs::UseStore(store_);
  wallClock_ = std::make_shared<engine::FixedWallClock>(kNow);
  engine::WallClock::Set(wallClock_);
  ResetStatics();
}

void GameFixture::ResetStatics() {
  EventDispatcher::Clear();
  TimeGame::Reset();
  GameDatas::Reset();
  GameSettings::Reset();
  GameSettings::SetValue(false, false);
  ServiceManager::UseGamesService(nullptr);
  ServiceManager::UseDevice(nullptr);
  GameSetup::Reset();
  GameTournamentSetup::tournamentType = TournamentType::normal;
  RemoteConfigClient::Use(nullptr);
  RealtimeDatabaseManager::UseDatabase(nullptr);
  Downloader::UseHttpClient(nullptr);
  moreGame::Downloader::UseHttpClient(nullptr);
  GraphicManager::res = {};
  GraphicManager::SetResolutionHandler({});
  Link::Reset();
}

void GameFixture::TearDown() {
  ResetStatics();
  GameSettings::Reset();
  SavePrefs::UseStore(nullptr);
  engine::WallClock::Set(nullptr);
  store_.reset();
  testsupport::EngineFixture::TearDown();
}

}  // namespace gametest
