// Every input kept for the fuzz targets (fuzz/corpus/<target>/, and the
// reproducers of past findings in fuzz/repro/<target>/) runs through its
// target here too, under this build's checks, so a fixed finding stays fixed.
#include <gtest/gtest.h>

#include <engine/core/Log.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "FuzzTarget.h"

namespace {

namespace fs = std::filesystem;

// Replays stored files through the fuzz targets as ordinary parameterised tests. A target's name
// picks its folders under corpus and repro, and each file there is read whole and handed to the
// target. A second test walks the folders the other way, looking for names that match no target.
const fs::path kFuzzDir = FUZZ_DIR;

std::vector<fs::path> FilesIn(const fs::path& dir) {
  std::vector<fs::path> files;
  // A missing folder gives an empty list, so a target without reproducers still passes.
  if (!fs::is_directory(dir)) return files;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.is_regular_file()) files.push_back(entry.path());
  // directory_iterator has no fixed order; sorting keeps runs comparable.
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::uint8_t> ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // istreambuf_iterator does not skip whitespace, so the target gets the bytes unchanged.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FuzzReplay : public ::testing::TestWithParam<fuzz::Target> {
 protected:
  void SetUp() override { fuzz::Quiet(); }
  void TearDown() override {
    engine::Log::SetSink({});
    engine::Log::SetConsoleLevel(engine::LogLevel::Info);
  }
};

TEST_P(FuzzReplay, KeptInputsAndReproducersRunClean) {
  const fuzz::Target& target = GetParam();
  const auto corpus = FilesIn(kFuzzDir / "corpus" / std::string(target.name));
  // EXPECT, not ASSERT: the reproducers still run when the corpus is empty.
  EXPECT_FALSE(corpus.empty()) << "no corpus kept for " << target.name;
  auto files = corpus;
  const auto repro = FilesIn(kFuzzDir / "repro" / std::string(target.name));
  files.insert(files.end(), repro.begin(), repro.end());
  for (const auto& file : files) {
    SCOPED_TRACE(file.string());
    const auto bytes = ReadBytes(file);
    target.run(bytes);  // a finding aborts or trips a sanitizer
  }
}

// The name ends up in the test name, so it must be unique and use letters, digits or underscores.
// Both Targets() calls must refer to the same storage.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(fuzz::Targets().begin(), fuzz::Targets().end()),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(FuzzReplayFolders, EveryKeptFolderNamesATarget) {
  for (const char* kind : {"corpus", "repro"}) {
    if (!fs::is_directory(kFuzzDir / kind)) continue;
    for (const auto& entry : fs::directory_iterator(kFuzzDir / kind)) {
      SCOPED_TRACE(entry.path().string());
      EXPECT_TRUE(entry.is_directory());
      EXPECT_NE(fuzz::FindTarget(entry.path().filename().string()), nullptr) << "a folder without a target";
    }
  }
}

}  // namespace
