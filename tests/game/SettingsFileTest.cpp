// Text settings read from a data file, with the built-in values kept on faults.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <engine/core/Paths.h>

#include "GameFixture.h"
#include "Scripts/Others/SettingsFile.h"

namespace {
// Writes a small settings file for each case, loads it into two strings preset to a built-in
// value, and checks which of them were replaced.
class SettingsFileTest : public gametest::GameFixture {};
}  // namespace

TEST_F(SettingsFileTest, FieldsAndFaults) {
  const std::string assets = dataDir_ + "/assets/";
  std::filesystem::create_directories(assets + "data");
  // The assets directory is shared state outside the fixture, so the old value is kept and put
  // back at the end.
  const std::string before = engine::Paths::AssetsDir();
  engine::Paths::SetAssetsDir(assets);
  struct Case {
    const char* name;
    const char* text;  // null: no file
    std::string link, unit;
  };
  const std::vector<Case> cases = {
      {"both read", R"({"link": "https://a.example", "unit": "u1"})", "https://a.example", "u1"},
      {"a field of the wrong kind keeps its built-in value", R"({"link": 5, "unit": "u2"})", "built-in", "u2"},
      {"missing fields keep theirs", R"({})", "built-in", "built-in"},
      {"not an object", R"([1, 2])", "built-in", "built-in"},
      {"not JSON", "{oops", "built-in", "built-in"},
      {"no file", nullptr, "built-in", "built-in"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the case with no file would read the text left by the one before.
    std::filesystem::remove(assets + "data/s.json");
    // The temporary stream closes at the end of the statement, so the text is written out before
    // ReadTexts opens the file.
    if (c.text) std::ofstream(assets + "data/s.json") << c.text;
    std::string link = "built-in", unit = "built-in";
    SettingsFile::ReadTexts("data/s.json", {{"link", &link}, {"unit", &unit}});
    EXPECT_EQ(link, c.link);
    EXPECT_EQ(unit, c.unit);
  }
  engine::Paths::SetAssetsDir(before);
}
