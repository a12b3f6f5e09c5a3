// The engine knows nothing of the game: every file under engine/ includes only
// other engine files and system or library headers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/IncludeScan.h"

namespace {

namespace fs = std::filesystem;

using Include = testsupport::IncludeLine;

bool Inside(const fs::path& path, const fs::path& dir) {
  const fs::path rel = fs::weakly_canonical(path).lexically_relative(fs::weakly_canonical(dir));
  return !rel.empty() && *rel.begin() != "..";
}

// Why an include reaches outside the engine, or empty when it does not. An
// include may name an engine file as "engine/..."; anything else must not be a
// file of the checkout, seen from the including file's folder, the checkout's
// root or one of its include roots.
std::string Breach(const Include& inc, const fs::path& root) {
  const fs::path engineDir = root / "engine";
  const fs::path target(inc.target);
  if (target.is_absolute()) return "an absolute path";
  for (const auto& part : target)
    if (part == "..") return "a path that climbs out with ..";
  if (inc.target.rfind("engine/", 0) == 0) return fs::exists(root / target) ? "" : "no such engine file";
  if (inc.quoted && fs::exists(inc.file.parent_path() / target))
    return Inside(inc.file.parent_path() / target, engineDir) ? "" : "a file outside engine/";
  for (const fs::path& base : {root, root / "src", root / "tests", root / "bench", root / "server" / "treedb"})
    if (fs::exists(base / target)) return "a file of the checkout outside engine/ (" + (base / target).string() + ")";
  return "";
}

TEST(EngineIncludes, NoEngineFileIncludesAnythingOutsideTheEngine) {
  const fs::path root = ENGINE_SOURCE_DIR;
  const auto includes = testsupport::ScanIncludes(root / "engine");
  ASSERT_GT(includes.size(), 200u) << "the scan found too few includes to have read the engine";
  for (const auto& inc : includes) {
    const std::string why = Breach(inc, root);
    EXPECT_TRUE(why.empty()) << inc.file.string() << ":" << inc.line << " includes " << inc.target << ": " << why;
  }
}

// The rule itself: what it lets through and what it stops.
TEST(EngineIncludes, TheRuleStopsEveryWayOut) {
  const fs::path root = ENGINE_SOURCE_DIR;
  const fs::path from = root / "engine" / "core" / "Paths.cpp";
  struct Case {
    const char* target;
    bool quoted;
    bool allowed;
  };
  const Case cases[] = {
      {"engine/core/Paths.h", true, true},
      {"engine/core/NoSuchFile.h", true, false},
      {"vector", false, true},
      {"SDL.h", false, true},
      {"nlohmann/json.hpp", false, true},
      {"Scripts/Datas/GameSetup.h", true, false},
      {"Scripts/Datas/GameSetup.h", false, false},
      {"src/main.cpp", true, false},
      {"support/EngineFixture.h", true, false},
      {"TreeStore.h", true, false},
      {"../../src/main.cpp", true, false},
      {"engine/../src/main.cpp", true, false},
      {"/usr/include/stdio.h", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    EXPECT_EQ(Breach({from, 1, c.target, c.quoted}, root).empty(), c.allowed);
  }
}

}  // namespace
