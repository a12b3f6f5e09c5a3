#pragma once
// An Engine with a test clock, a temporary data folder with a fresh preference
// store, a fixed wall clock and every static holder of the game reset.
#include <memory>

#include <engine/core/WallClock.h>
#include <engine/services/SqlitePrefStore.h>

#include "Scripts/SavePrefs/SavePrefs.h"
#include "support/EngineFixture.h"

namespace gametest {

// 2024-05-01 06:45:30 UTC, at UTC+7 (13:45:30 local).
constexpr engine::WallTime kNow{1714545930LL * 1'000'000LL, 7 * 3600};

class GameFixture : public testsupport::EngineFixture {
 public:
  void SetUp() override;
  void TearDown() override;
  engine::SqlitePrefStore& store() { return *store_; }
  // Every static holder of the game as at a fresh start, the test switches off.
  static void ResetStatics();

  std::shared_ptr<engine::SqlitePrefStore> store_;
  std::shared_ptr<engine::FixedWallClock> wallClock_;
};

}  // namespace gametest
