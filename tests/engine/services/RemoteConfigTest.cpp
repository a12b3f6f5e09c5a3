/*
 * Tests a configuration that layers fetched values over defaults. Values move in two steps: Fetch
 * reads a JSON source, a file in the data folder or a URL, and finishes during Poll, then Activate
 * makes the result visible to the getters. The tests follow that path and check what happens when
 * a cached result is young enough or the source fails. The last test covers how a single value
 * converts to bool, number and text.
 */
#include "engine/services/RemoteConfig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/services/CurlHttpClient.h"
#include "LoopbackHttpServer.h"
#include "ServiceTestSupport.h"

namespace engine {
namespace {

using engine::testing::LogCapture;
using engine::testing::LoopbackHttpServer;
using engine::testing::TempDataDir;
using json = nlohmann::json;

// The tests rely on type_gem_shop being 1 here: sources supply other numbers for it, so a getter
// that returns 1 shows that the default is in effect.
const std::map<std::string, json> kDefaults = {
    {"enabled_hero_team", false}, {"count_to_bonus_gem_shop", 0}, {"type_gem_shop", 1},
    {"time_show_ads_on_open_app", 20}, {"can_show_ads_on_resume_app", true}};

// Sleeps between polls because a fetch may wait for the server, which answers on its own thread.
// The limit allows 2000 sleeps of 500 microseconds, at least one second in total, and then returns
// silently, so callers must check the task.
template <typename T>
void PollUntilDone(IRemoteConfig& config, const Task<T>& task, int limit = 2000) {
  for (int i = 0; i < limit && !task.IsDone(); ++i) {
    config.Poll();
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
}

// The temporary stream is closed at the end of the statement, so the full text is on disk before
// the caller goes on.
void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::trunc) << text; }

TEST(RemoteConfig, FetchedValuesShowOnlyAfterActivate) {
  TempDataDir dir;
  // One key overrides a bool, one overrides a number and one has no default, which covers
  // replacing and adding values.
  WriteFile(dir.File("remote-config.json"), R"({"enabled_hero_team": true, "type_gem_shop": 3, "new_key": "x"})");
  TestClock clock;
  RemoteConfig config({}, nullptr, &clock);
  ASSERT_TRUE(config.SetDefaults(kDefaults).IsCompleted());
  EXPECT_FALSE(config.GetBool("enabled_hero_team"));
  EXPECT_EQ(config.GetNumber("time_show_ads_on_open_app"), 20);
  EXPECT_EQ(config.Get("type_gem_shop").Source(), RemoteConfigSource::Default);

  auto fetch = config.Fetch(0);
  EXPECT_FALSE(fetch.IsDone()) << "a fetch ends on a later poll";
  PollUntilDone(config, fetch);
  ASSERT_TRUE(fetch.IsCompleted()) << fetch.Error();
  EXPECT_EQ(config.GetNumber("type_gem_shop"), 1) << "fetched values must wait for Activate";

  auto activated = config.Activate();
  ASSERT_TRUE(activated.IsCompleted());
  // The result of Activate tells whether there were new values to apply, so the second call at the
  // end of the test must give false.
  EXPECT_TRUE(*activated.Result());
  EXPECT_TRUE(config.GetBool("enabled_hero_team"));
  EXPECT_EQ(config.GetNumber("type_gem_shop"), 3);
  EXPECT_EQ(config.Get("type_gem_shop").Source(), RemoteConfigSource::Remote);
  EXPECT_EQ(config.GetNumber("time_show_ads_on_open_app"), 20);  // not in the source: the default stays
  EXPECT_EQ(config.GetString("new_key"), "x");

  const auto all = config.All();
  // The five defaults and new_key make 6; keys found in both layers are listed once.
  EXPECT_EQ(all.size(), kDefaults.size() + 1);
  EXPECT_EQ(all.at("type_gem_shop").AsInt(), 3);
  EXPECT_EQ(all.at("count_to_bonus_gem_shop").Source(), RemoteConfigSource::Default);

  EXPECT_FALSE(*config.Activate().Result()) << "nothing new to activate";
}

TEST(RemoteConfig, CacheAgeDecidesWhetherTheSourceIsAskedAgain) {
  TempDataDir dir;
  const std::string file = dir.File("remote-config.json");
  WriteFile(file, R"({"type_gem_shop": 2})");
  TestClock clock;
  RemoteConfig config({}, nullptr, &clock);
  config.SetDefaults(kDefaults);
  auto first = config.Fetch(3600);
  PollUntilDone(config, first);
  config.Activate();
  ASSERT_EQ(config.GetNumber("type_gem_shop"), 2);

  WriteFile(file, R"({"type_gem_shop": 5})");
  struct Step {
    double advance;
    double cacheAge;
    double expected;
  };
  const Step steps[] = {
      {10, 3600, 2},    // younger than the cache age: the source is not read
      {3600, 3600, 5},  // older: read again
      {0, 0, 5},        // a cache age of zero always reads
  };
  // The manual clock moves without waiting. After 10 seconds the first result is still younger
  // than 3600, so the rewritten file is not read and the value stays 2. Another 3600 makes the age
  // 3610, so the file is read and gives 5.
  for (const auto& s : steps) {
    clock.Advance(s.advance);
    auto fetch = config.Fetch(s.cacheAge);
    PollUntilDone(config, fetch);
    ASSERT_TRUE(fetch.IsCompleted());
    config.Activate();
    EXPECT_EQ(config.GetNumber("type_gem_shop"), s.expected);
  }
}

TEST(RemoteConfig, FailingSourceLeavesTheValues) {
  TempDataDir dir;
  // Declared before the loop so that it outlives each RemoteConfig that fetches from it.
  LoopbackHttpServer server([](httplib::Server& s, const auto&) {
    s.Get("/config", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"type_gem_shop": 9})", "application/json");
    });
    s.Get("/broken", [](const httplib::Request&, httplib::Response& res) { res.set_content("{oops", "text/plain"); });
  });
  WriteFile(dir.File("not-json.json"), "type_gem_shop = 4");
  WriteFile(dir.File("array.json"), "[1, 2]");
  struct Case {
    std::string source;
    bool ok;
    bool warns;  // a missing file only means nothing overrides the defaults
  };
  const Case cases[] = {
      {server.Url("/config"), true, false},
      {"missing.json", false, false},
      {"not-json.json", false, true},
      {"array.json", false, true},
      {server.Url("/missing"), false, true},
      {server.Url("/broken"), false, true},
      {"http://127.0.0.1:1/config", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    LogCapture log;
    RemoteConfig config({c.source, HttpOptions{1000, 2000, 1u << 20}});
    config.SetDefaults(kDefaults);
    auto fetch = config.Fetch(0);
    PollUntilDone(config, fetch);
    ASSERT_TRUE(fetch.IsDone());
    EXPECT_EQ(fetch.IsCompleted(), c.ok) << fetch.Error();
    // After a failed fetch there is nothing to apply, so Activate gives false and type_gem_shop
    // keeps its default 1 instead of the served 9.
    EXPECT_EQ(*config.Activate().Result(), c.ok);
    EXPECT_EQ(config.GetNumber("type_gem_shop"), c.ok ? 9 : 1);
    EXPECT_EQ(config.GetNumber("time_show_ads_on_open_app"), 20);
    // Compares in both directions: a missing file must not produce a warning, the other failures
    // must.
    EXPECT_EQ(log.Contains(LogLevel::Warning, "remote config"), c.warns);
  }
}

TEST(RemoteConfigValue, ReadsEachFormAsBoolNumberAndText) {
  struct Case {
    json raw;
    bool asBool;
    double asNumber;
    std::string asString;
  };
  // The three readings are independent. The text " 12.5 " is the number 12.5 but false as a bool,
  // while "true" is true but 0 as a number. A number must fill the whole text, so "12abc" gives 0.
  // Text comes back unchanged, spaces included, an array comes back as its JSON, and null as empty
  // text.
  const Case cases[] = {
      {true, true, 1, "true"},     {false, false, 0, "false"},   {0, false, 0, "0"},
      {20, true, 20, "20"},        {0.5, true, 0.5, "0.5"},      {"true", true, 0, "true"},
      {"Yes", true, 0, "Yes"},     {"0", false, 0, "0"},         {" 12.5 ", false, 12.5, " 12.5 "},
      {"off", false, 0, "off"},    {"12abc", false, 0, "12abc"}, {json::array({1}), false, 0, "[1]"},
      {nullptr, false, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raw.dump());
    const RemoteConfigValue v(c.raw, RemoteConfigSource::Remote);
    EXPECT_EQ(v.AsBool(), c.asBool);
    EXPECT_EQ(v.AsNumber(), c.asNumber);
    EXPECT_EQ(v.AsString(), c.asString);
  }
  // A value built without data must still answer every reading, and its source sets it apart from
  // a default or a fetched value.
  const RemoteConfigValue unset;
  EXPECT_EQ(unset.Source(), RemoteConfigSource::Static);
  EXPECT_FALSE(unset.AsBool());
  EXPECT_EQ(unset.AsInt(), 0);
}

}  // namespace
}  // namespace engine
