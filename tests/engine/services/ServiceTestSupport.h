#pragma once
// Helpers shared by the platform-service tests: a fresh temporary folder per
// test, a log capture, and a manual millisecond clock.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine::testing {

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "svc-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern + "/";
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + name; }
  // Names in the folder that start with `prefix`.
  std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    return names;
  }

 private:
  std::string path_;
};

// A temporary folder that is also the data folder for the test's lifetime.
class TempDataDir : public TempDir {
 public:
  TempDataDir() { Paths::SetDataDir(Path()); }
};

class LogCapture {
 public:
  LogCapture() {
    Log::SetSink([this](LogLevel level, std::string_view text) {
      std::lock_guard lock(mutex_);
      lines_.push_back({level, std::string(text)});
    });
  }
  ~LogCapture() { Log::SetSink({}); }
  bool Contains(LogLevel atLeast, const std::string& part) const {
    std::lock_guard lock(mutex_);
    for (const auto& [level, text] : lines_)
      if (level >= atLeast && text.find(part) != std::string::npos) return true;
    return false;
  }
  std::size_t Count(LogLevel atLeast) const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const auto& line : lines_) n += line.first >= atLeast ? 1 : 0;
    return n;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<LogLevel, std::string>> lines_;
};

}  // namespace engine::testing
