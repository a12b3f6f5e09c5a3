/*
 * Gives each test its own engine on an empty temporary data folder, and lets the test advance game
 * time by stepping frames by hand, so no real time has to pass.
 */
#pragma once
// An Engine with a test clock and a fresh data folder for one test.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/core/Paths.h"
#include "engine/scene/Engine.h"

namespace testsupport {

inline std::string MakeTempDir(const std::string& tag) {
  std::random_device rd;
  auto dir = std::filesystem::temp_directory_path() /
             ("th-" + tag + "-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  return dir.string();
}

class EngineFixture : public ::testing::Test {
 public:
  void SetUp() override {
    dataDir_ = MakeTempDir("test");
    engine::Paths::SetDataDir(dataDir_);
    engine_ = std::make_unique<engine::Engine>();
  }
  void TearDown() override {
    // The engine goes first, while its data folder still exists; the error_code overload then
    // keeps a failed removal from throwing out of TearDown.
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }
  engine::Engine& eng() { return *engine_; }
  // One frame of 1/60 s.
  void Frame(double seconds = 1.0 / 60.0) { engine_->StepFor(seconds); }
  void Frames(int n, double seconds = 1.0 / 60.0) { engine_->StepFrames(n, seconds); }

  std::string dataDir_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testsupport
