// The time scale's factors, the per-second countdown, the wait on a pending
// request and the network clock.
#include <gtest/gtest.h>

#include <chrono>
#include <utility>
#include <vector>

#include <engine/core/Time.h>
#include <engine/scene/Engine.h>
#include <engine/scene/GameObject.h>

#include "Scripts/Others/CountDown.h"
#include "Scripts/Others/EventDispatcher.h"
#include "Scripts/Others/TimeGame.h"
#include "Scripts/Others/TimeOnline.h"
#include "Scripts/Others/TimeStruct.h"
#include "Scripts/Others/WaitTask.h"
#include "game/GameFixture.h"
#include "support/LoopbackTcpServer.h"

namespace {

// Checks the game's handling of time: the factors behind the engine's time scale, a countdown on
// real seconds, a routine that waits for a task, and a clock read from a server. The scale tests
// set factors through TimeGame and read the result from engine::Time. The countdown tests build on
// the same fixture, since a countdown has to go on while the scale is 0. The clock tests point
// TimeOnline at a loopback server and compare its answer with the device's time, which is the
// fallback.
class TimeGameTest : public gametest::GameFixture {
 public:
  void SetUp() override {
    GameFixture::SetUp();
    TimeGame::Reset();
    EventDispatcher::Clear();
  }
  void TearDown() override {
    TimeGame::Reset();
    // Listeners in these tests capture locals by reference, so none may stay on the bus for the
    // next test.
    EventDispatcher::Clear();
    GameFixture::TearDown();
  }
};

// Each factor is stored on its own, so ending one stop does not release another. With speed 2,
// pause 0 and ads 0, setting ads back to 1 gives 2 x 0 x 1 = 0, and only pause 1 brings back 2.
TEST_F(TimeGameTest, TheScaleIsTheProductOfTheFactors) {
  enum Factor { Pause, Ads, Tutorial, Speed };
  const auto set = [](Factor f, float v) {
    switch (f) {
      case Pause: TimeGame::TimeScalePauseGame(v); break;
      case Ads: TimeGame::TimeScaleAds(v); break;
      case Tutorial: TimeGame::TimeTutorial(v); break;
      case Speed: TimeGame::TimeSpeedGame(v); break;
    }
  };
  // One stage's history: double speed on, a board opens and closes, a video
  // during a paused stage, the tutorial's wait.
  const struct {
    Factor factor;
    float value;
    float scale;
  } steps[] = {
      {Speed, 2, 2}, {Pause, 0, 0}, {Pause, 1, 2}, {Pause, 0, 0}, {Ads, 0, 0}, {Ads, 1, 0},
      {Pause, 1, 2}, {Speed, 1, 1}, {Tutorial, 0, 0}, {Tutorial, 1, 1}, {Speed, 2, 2}, {Speed, 2, 2},
  };
  // The last two steps both set speed 2 and both expect 2: a setter replaces its factor and does
  // not multiply it into the scale.
  for (const auto& s : steps) {
    set(s.factor, s.value);
    EXPECT_EQ(engine::Time::timeScale(), s.scale) << "factor " << s.factor << " = " << s.value;
  }
}

// A listener that reads the time scale during the event gets the old value, here 1, while the
// caller finds 2 afterwards. The event carries no payload, so a listener cannot learn the new
// speed from it.
TEST_F(TimeGameTest, TheSpeedSetterPostsBeforeItApplies) {
  std::vector<float> seen;
  EventDispatcher::AddEvent(EventID::SpeedGameChanged, [&](const std::any& p) {
    EXPECT_FALSE(p.has_value());
    seen.push_back(engine::Time::timeScale());
  });
  TimeGame::TimeSpeedGame(2.0f);
  EXPECT_EQ(seen, std::vector<float>{1.0f});
  EXPECT_EQ(engine::Time::timeScale(), 2.0f);
}

TEST_F(TimeGameTest, ASceneUnloadReturnsEveryFactorToOne) {
  // Registered without a builder, so nothing in these scenes sets a factor of its own.
  engine::Engine::RegisterScene("TimeSceneA", {});
  engine::Engine::RegisterScene("TimeSceneB", {});
  ASSERT_TRUE(eng().LoadSceneNow("TimeSceneA"));
  TimeGame::TimeSpeedGame(2.0f);
  TimeGame::TimeScaleAds(0.0f);
  TimeGame::TimeScalePauseGame(0.0f);
  TimeGame::TimeTutorial(0.0f);  // left while the tutorial waited
  ASSERT_EQ(engine::Time::timeScale(), 0.0f);

  ASSERT_TRUE(eng().LoadScene("TimeSceneB"));
  Frame();
  // The factors are read one by one because a scale of 1 proves little: 2 and 0.5 would also
  // multiply to 1.
  EXPECT_EQ(TimeGame::TimeScalePauseGame(), 1.0f);
  EXPECT_EQ(TimeGame::TimeScaleAds(), 1.0f);
  EXPECT_EQ(TimeGame::TimeSpeedGame(), 1.0f);
  EXPECT_EQ(TimeGame::TimeTutorial(), 1.0f);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

class CountDownTest : public TimeGameTest {
 public:
  void SetUp() override {
    TimeGameTest::SetUp();
    object = engine::GameObject::Create("Timer");
    countDown = object->AddComponent<CountDown>();
  }
  // Both callbacks note the real time, so the tests can check when a report came as well as what
  // it said.
  void Start(double seconds) {
    countDown->Action(
        TimeSpan::FromSeconds(seconds),
        [this](TimeSpan left) { reports.emplace_back(engine::Time::realtimeAsDouble(), left.TotalSeconds()); },
        [this] { ends.push_back(engine::Time::realtimeAsDouble()); });
  }
  // Quarter-second frames keep the real clock exact.
  void Run(double seconds) { Frames(static_cast<int>(seconds * 4.0 + 0.5), 0.25); }

  engine::GameObject* object = nullptr;
  CountDown* countDown = nullptr;
  std::vector<std::pair<double, double>> reports;  // (real time, remaining)
  std::vector<double> ends;
};

TEST_F(CountDownTest, TicksOncePerRealSecondWhileTheStageIsPaused) {
  TimeGame::TimeScalePauseGame(0.0f);
  // The first report is the full time and each later one is a second less, until the value is no
  // longer above zero. So 2.5 gives 2.5, 1.5, 0.5 and a last report of -0.5, and 0 gives a single
  // report.
  const struct {
    double time;
    std::vector<double> remaining;
  } cases[] = {{3.0, {3, 2, 1, 0}}, {2.5, {2.5, 1.5, 0.5, -0.5}}, {0.0, {0}}, {1.0, {1, 0}}};
  for (const auto& c : cases) {
    reports.clear();
    ends.clear();
    const double start = engine::Time::realtimeAsDouble();
    Start(c.time);
    // Runs longer than needed to expose a surplus report: for 3 seconds there are four reports, at
    // seconds 0 to 3, and the run lasts five.
    Run(static_cast<double>(c.remaining.size()) + 1.0);
    ASSERT_EQ(reports.size(), c.remaining.size()) << c.time;
    for (std::size_t i = 0; i < reports.size(); ++i) {
      EXPECT_DOUBLE_EQ(reports[i].second, c.remaining[i]) << c.time << " report " << i;
      EXPECT_DOUBLE_EQ(reports[i].first - start, static_cast<double>(i)) << c.time << " report " << i;
    }
    ASSERT_EQ(ends.size(), 1u) << c.time;
    // The end callback comes at the same real time as the last report, not a second later.
    EXPECT_DOUBLE_EQ(ends[0], reports.back().first);
  }
}

TEST_F(CountDownTest, APauseHoldsTheCount) {
  Start(3.0);
  Run(1.0);  // reported 3 and 2
  countDown->Pause();
  Run(3.0);
  EXPECT_EQ(reports.size(), 2u);
  countDown->UnPause();
  Run(3.0);
  ASSERT_EQ(reports.size(), 4u);
  // The count goes on from where it stood: the three paused seconds took nothing from it.
  EXPECT_EQ(reports[2].second, 1.0);
  EXPECT_EQ(ends.size(), 1u);
}

TEST_F(CountDownTest, ActionRestartsAndDeactivationStopsWithoutTheEnd) {
  // Reports 5, 4 and 3, at seconds 0, 1 and 2. The restart then adds 2, 1 and 0, so the joined
  // list looks like one countdown though it comes from two.
  Start(5.0);
  Run(2.0);
  Start(2.0);  // the running countdown stops; the new one starts at 2
  Run(3.0);
  std::vector<double> left;
  for (const auto& r : reports) left.push_back(r.second);
  EXPECT_EQ(left, (std::vector<double>{5, 4, 3, 2, 1, 0}));
  // One end for two starts: the countdown that was replaced does not call its own.
  EXPECT_EQ(ends.size(), 1u);

  reports.clear();
  ends.clear();
  Start(3.0);
  object->SetActive(false);
  Run(5.0);
  // No frame ran between Start and the deactivation, so this one report was made inside Action
  // itself.
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_TRUE(ends.empty());

  reports.clear();
  Start(3.0);  // on an inactive object nothing starts
  // Activating the object later does not bring back the countdown that was refused.
  object->SetActive(true);
  Run(5.0);
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(ends.empty());
}

class Waiter : public engine::Component {
 public:
  // Takes the task by value, so the coroutine frame holds its own copy across the wait. The test
  // ends the original, and the copy sees that outcome.
  engine::Routine Wait(engine::Task<int> task) {
    co_await WaitTask(task);
    ended = true;
  }
  bool ended = false;
};

TEST_F(TimeGameTest, WaitTaskEndsOnEveryOutcome) {
  const struct {
    const char* name;
    void (*end)(engine::Task<int>&);
  } outcomes[] = {
      {"completed", [](engine::Task<int>& t) { t.Complete(3); }},
      {"failed", [](engine::Task<int>& t) { t.Fail("no"); }},
      {"cancelled", [](engine::Task<int>& t) { t.Cancel(); }},
  };
  for (const auto& o : outcomes) {
    auto* waiter = engine::GameObject::Create("Waiter")->AddComponent<Waiter>();
    engine::Task<int> task;
    waiter->StartRoutine(waiter->Wait(task));
    // Frames pass while the task is pending, to show that the routine really waits and does not
    // just run through.
    Frames(3);
    EXPECT_FALSE(waiter->ended) << o.name;
    o.end(task);
    Frames(2);
    EXPECT_TRUE(waiter->ended) << o.name;
  }
}

TEST(TimeStructTest, ADateOnItsOwnAsARecord) {
  const TimeStruct t{*DateTime::FromParts(2024, 5, 1, 6, 0, 0, 0, DateTimeKind::Utc)};
  // The UTC kind is written as a trailing Z, and a time without a fraction gets no decimals.
  EXPECT_EQ(JsonParse::ToJson(t), "{\"datetime\":\"2024-05-01T06:00:00Z\"}");
  EXPECT_EQ(JsonParse::FromJson<TimeStruct>(JsonParse::ToJson(t)).datetime, t.datetime);
}

TEST(TimeOnlineParseTest, TheSeventeenCharactersFromPositionSeven) {
  const auto utc = [](int y, int mo, int d, int h, int mi, int s) {
    return *DateTime::FromParts(y, mo, d, h, mi, s, 0, DateTimeKind::Utc);
  };
  // The newline, five digits and a space fill positions 0 to 6, so the date starts at 7, and 7 +
  // 17 makes 24 the shortest length that parses. What stands in the first seven places does not
  // matter. Two-digit years split between 29, read as 2029, and 30, read as 1930.
  const struct {
    const char* reply;
    std::optional<DateTime> time;
  } cases[] = {
      // The public service's reply begins with a newline and a five-digit day number.
      {"\n60431 24-05-01 06:45:30 50 0 0 520.8 UTC(NIST) * \n", utc(2024, 5, 1, 6, 45, 30)},
      {"60431 24-05-01 06:45:30 50 0 0 520.8 UTC(NIST) * \n", std::nullopt},  // without it: off by one
      {"604310 24-05-01 06:45:30 50 0 0", utc(2024, 5, 1, 6, 45, 30)},
      {"ABCDEF 29-12-31 23:59:59", utc(2029, 12, 31, 23, 59, 59)},
      {"ABCDEF 30-01-01 00:00:00", utc(1930, 1, 1, 0, 0, 0)},
      {"ABCDEF 24-05-01 06:45:3", std::nullopt},   // 23 characters
      {"ABCDEF 24-13-01 06:45:30", std::nullopt},  // month 13
      {"ABCDEF 23-02-29 06:45:30", std::nullopt},  // not a leap year
      {"ABCDEF 24/05/01 06:45:30", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto parsed = TimeOnline::ParseReply(c.reply);
    ASSERT_EQ(parsed.has_value(), c.time.has_value()) << c.reply;
    if (parsed) {
      EXPECT_EQ(parsed->Ticks(), c.time->Ticks()) << c.reply;
      // Ticks say nothing about the time zone, so the kind is checked separately.
      EXPECT_EQ(parsed->Kind(), DateTimeKind::Utc);
    }
  }
}

class TimeOnlineTest : public gametest::GameFixture {
 public:
  void TearDown() override {
    // Puts plain settings back, so a later test does not ask a server that has gone.
    TimeOnline::Configure({});
    GameFixture::TearDown();
  }
  void Use(std::uint16_t port, int readTimeoutMs = 2000) {
    engine::DaytimeSettings s;
    s.host = "127.0.0.1";
    s.port = port;
    s.readTimeoutMs = readTimeoutMs;
    TimeOnline::Configure(s);
  }
  DateTime deviceUtc() const { return DateTime::UtcNow(); }
};

TEST_F(TimeOnlineTest, TheServersTimeWhenItAnswers) {
  testsupport::LoopbackTcpServer server(testsupport::LoopbackTcpServer::Reply("\n60431 23-11-14 22:13:20 00 0 0 0.0 UTC(NIST) * \n"));
  Use(server.Port());
  const DateTime expected = *DateTime::FromParts(2023, 11, 14, 22, 13, 20, 0, DateTimeKind::Utc);
  int calls = 0;
  EXPECT_TRUE(TimeOnline::GetUTCTime([&](DateTime t) {
    ++calls;
    EXPECT_EQ(t, expected);
  }));
  // No frame was run, so the callback was called before GetUTCTime returned.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(TimeOnline::UTCValue(), expected);
  // Rules out the fallback: had the server's time equalled the device's, the check above would
  // prove nothing.
  EXPECT_NE(TimeOnline::UTCValue(), deviceUtc());
}

TEST_F(TimeOnlineTest, AFailedExchangeFallsBackOnTheDevicesUtcTime) {
  struct Case {
    const char* name;
    testsupport::LoopbackTcpServer::Serve serve;
  };
  Case cases[] = {
      {"short reply", testsupport::LoopbackTcpServer::Reply("\n60431 23-11-14 22:13")},
      {"empty reply", testsupport::LoopbackTcpServer::Reply("")},
      {"garbage", testsupport::LoopbackTcpServer::Reply("<html><body>503 Service</body></html>")},
      {"silent server", testsupport::LoopbackTcpServer::Silent()},
  };
  for (auto& c : cases) {
    testsupport::LoopbackTcpServer server(c.serve);
    // The silent server is noticed only by this timeout. Even two waits of 300 ms, 600 in all,
    // stay well under the 1500 ms limit below, which the default of 2000 would break.
    Use(server.Port(), 300);
    const auto started = std::chrono::steady_clock::now();
    bool called = false;
    EXPECT_FALSE(TimeOnline::GetUTCTime([&](DateTime) { called = true; })) << c.name;
    EXPECT_FALSE(called) << c.name;
    EXPECT_EQ(TimeOnline::UTCValue(), deviceUtc()) << c.name;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1500)) << c.name;
  }
}

TEST_F(TimeOnlineTest, AnUnreachableServerFallsBack) {
  // The port is taken from a server that is destroyed at the end of the inner block, so the number
  // was real but nobody listens on it afterwards.
  std::uint16_t closedPort = 0;
  {
    testsupport::LoopbackTcpServer server(testsupport::LoopbackTcpServer::Reply(""));
    closedPort = server.Port();
  }
  Use(closedPort);
  EXPECT_EQ(TimeOnline::UTCValue(), deviceUtc());
}

}  // namespace
