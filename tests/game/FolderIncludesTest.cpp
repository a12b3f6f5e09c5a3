// Includes point down the house only: the shared ground floor (src/Scripts/)
// sees neither the stage nor the menu, and the menu does not see the stage.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/IncludeScan.h"

namespace {

namespace fs = std::filesystem;

// "file:line includes target" for each include of `folder` that starts with one of `banned`.
std::vector<std::string> BannedIncludes(const fs::path& folder, const std::vector<std::string>& banned) {
  std::vector<std::string> found;
  for (const auto& inc : testsupport::ScanIncludes(folder))
    for (const auto& prefix : banned)
      if (inc.target.rfind(prefix, 0) == 0)
        found.push_back(inc.file.string() + ":" + std::to_string(inc.line) + " includes " + inc.target);
  return found;
}

TEST(FolderIncludes, LowerFloorsIncludeNothingAboveThem) {
  const fs::path src = fs::path(ENGINE_SOURCE_DIR) / "src";
  struct Case {
    const char* folder;
    std::vector<std::string> banned;
  };
  const std::vector<std::string> upper = {"GamePlay/", "GameMenu/", "GameStart/", "GameLoadStart/",
                                          "Scenes/",   "Templates/", "Shares/",   "KordaneMoreGame/"};
  const Case cases[] = {
      {"Scripts", upper},
      {"GameMenu", {"GamePlay/", "GameStart/", "Scenes/", "Templates/"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    ASSERT_TRUE(fs::is_directory(src / c.folder));
    for (const auto& breach : BannedIncludes(src / c.folder, c.banned)) ADD_FAILURE() << breach;
  }
}

}  // namespace
