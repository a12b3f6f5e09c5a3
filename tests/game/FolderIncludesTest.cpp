// Includes point down the house only: the shared ground floor (src/Scripts/)
// sees neither the stage nor the menu, and the menu does not see the stage.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// "file:line includes target" for each include of `folder` that starts with one of `banned`.
std::vector<std::string> BannedIncludes(const fs::path& folder, const std::vector<std::string>& banned) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path());
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
      std::smatch m;
      if (!std::regex_search(text, m, kInclude)) continue;
      const std::string target = m[1];
      for (const auto& prefix : banned)
        if (target.rfind(prefix, 0) == 0)
          found.push_back(entry.path().string() + ":" + std::to_string(line) + " includes " + target);
    }
  }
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
