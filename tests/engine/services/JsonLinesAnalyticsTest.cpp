/*
 * Checks a logger that writes events as JSON lines, by writing through it and parsing the file
 * back. The first test runs two loggers in turn on the same path and then looks at the lines by
 * position, so the order of the LogEvent calls fixes the expected indices. The second gives a path
 * in a folder that does not exist and expects a warning instead of a crash.
 */
#include "engine/services/JsonLinesAnalytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "engine/core/WallClock.h"
#include "ServiceTestSupport.h"

namespace engine {
namespace {

using json = nlohmann::json;

std::vector<json> ReadLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<json> lines;
  // With exceptions off, a line that is not JSON becomes a discarded value and still counts, so
  // the size checks and the is_discarded check report it separately.
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line, nullptr, false));
  return lines;
}

TEST(JsonLinesAnalytics, EachEventIsOneJsonLineWithTypedParameters) {
  engine::testing::TempDir dir;
  const std::string path = dir.File("analytics.jsonl");
  // The expected line shows this value divided by 1000: 1735312345678000 becomes 1735312345678.
  FixedWallClock clock({1'735'312'345'678'000, 3600});
  {
    JsonLinesAnalytics analytics(path, &clock);
    analytics.LogEvent("play_game", {{"stage", 3}});
    analytics.LogEvent("ad_impression", {{"ad_source", "stand-in"},
                                         {"value", 0.0125},
                                         {"currency", std::string("USD")},
                                         {"rewarded", true},
                                         {"big", std::int64_t{1} << 40},
                                         {"nan", std::numeric_limits<double>::quiet_NaN()}});
    // The byte \xff is not valid UTF-8. The check below compares the first 19 bytes, which end
    // just before it, so its replacement is left open.
    analytics.LogEvent("click_on_button", {{"button", "quote\" and\nnewline \xff"}});
    analytics.LogEvent("no_parameters");
    // Written at once, before the logger goes away.
    EXPECT_EQ(ReadLines(path).size(), 4u);
  }
  {
    JsonLinesAnalytics again(path, &clock);  // a later run appends
    again.LogEvent("win_game", {{"stage", 4}});
  }
  const auto lines = ReadLines(path);
  ASSERT_EQ(lines.size(), 5u);
  for (const auto& l : lines) ASSERT_FALSE(l.is_discarded());
  EXPECT_EQ(lines[0], json::parse(R"({"time":1735312345678,"event":"play_game","params":{"stage":3}})"));
  EXPECT_EQ(lines[1]["params"]["ad_source"], "stand-in");
  EXPECT_EQ(lines[1]["params"]["value"], 0.0125);
  EXPECT_EQ(lines[1]["params"]["rewarded"], true);
  EXPECT_EQ(lines[1]["params"]["big"].get<std::int64_t>(), std::int64_t{1} << 40);
  EXPECT_TRUE(lines[1]["params"]["nan"].is_null());
  EXPECT_EQ(lines[2]["params"]["button"].get<std::string>().substr(0, 19), "quote\" and\nnewline ");
  EXPECT_TRUE(lines[3]["params"].empty());
  EXPECT_EQ(lines[4]["event"], "win_game");
}

TEST(JsonLinesAnalytics, UnwritableFileDropsEventsWithAWarning) {
  engine::testing::LogCapture log;
  JsonLinesAnalytics analytics("/nonexistent-folder/analytics.jsonl");
  analytics.LogEvent("play_game", {{"stage", 1}});
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot open"));
}

}  // namespace
}  // namespace engine
