// Test entry: headless SDL drivers, quiet developer log, seeded random.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "support/TestCache.h"

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // The checkout's shipped content, wherever the test runs from.
  engine::Paths::SetAssetsDir(ENGINE_SOURCE_DIR "/assets");
  // Rasterised sprites and synthesised clips are made once for all test processes.
  engine::Paths::SetCacheDir(testsupport::SharedCacheDir());
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
