#include "game/GameFixture.h"

namespace gametest {

void GameFixture::SetUp() {
  testsupport::EngineFixture::SetUp();
  store_ = std::make_shared<engine::SqlitePrefStore>(dataDir_ + "/prefs.sqlite");
  ASSERT_TRUE(store_->IsOpen());
  SavePrefs::UseStore(store_);
  wallClock_ = std::make_shared<engine::FixedWallClock>(kNow);
  engine::WallClock::Set(wallClock_);
}

void GameFixture::TearDown() {
  SavePrefs::UseStore(nullptr);
  engine::WallClock::Set(nullptr);
  store_.reset();
  testsupport::EngineFixture::TearDown();
}

}  // namespace gametest
