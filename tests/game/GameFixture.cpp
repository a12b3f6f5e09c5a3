#include "game/GameFixture.h"

#include <engine/core/StaticState.h>

#include "Scripts/Datas/GameSettings.h"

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
  // Every holder of static state has joined the registry where it is defined.
  engine::StaticState::ResetAll();
  GameSettings::SetValue(false, false);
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
