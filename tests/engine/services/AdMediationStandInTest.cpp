#include "engine/services/AdMediationStandIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Records every event as text, in the order delivered.
struct Recorder {
  std::vector<std::string> events;
  // The callbacks capture this recorder by pointer, so it must stay in place and outlive whatever
  // holds the listener.
  AdListener Listener() {
    AdListener l;
    l.loaded = [this](AdFormat f) { events.push_back(std::string("loaded ") + AdFormatName(f)); };
    l.loadFailed = [this](AdFormat f, const std::string& e) {
      events.push_back(std::string("loadFailed ") + AdFormatName(f) + " " + e);
    };
    l.displayFailed = [this](AdFormat f, const std::string& e) {
      events.push_back(std::string("displayFailed ") + AdFormatName(f) + " " + e);
    };
    l.hidden = [this](AdFormat f) { events.push_back(std::string("hidden ") + AdFormatName(f)); };
    l.rewardReceived = [this](AdFormat f, const AdReward& r) {
      events.push_back(std::string("reward ") + AdFormatName(f) + " " + r.label + " " + std::to_string(r.amount));
    };
    l.revenuePaid = [this](const AdRevenue& r) {
      events.push_back(std::string("revenue ") + AdFormatName(r.format) + " " + r.placement + " " + r.currency);
    };
    return l;
  }
  // Hands over the events and leaves the list empty, so the next comparison sees only what came
  // afterwards.
  std::vector<std::string> Take() { return std::exchange(events, {}); }
};

class AdStandInTest : public ::testing::Test {
 protected:
  // The listener goes in first so that no event is missed, and the initialisation task is checked
  // only after a Poll, which is what completes it.
  void Start(AdStandInSettings settings = {}) {
    ads = std::make_unique<AdMediationStandIn>(settings, &clock);
    ads->SetListener(recorder.Listener());
    auto init = ads->Initialize();
    ads->Poll();
    ASSERT_TRUE(init.IsCompleted());
  }
  void Step(double seconds) {
    clock.Advance(seconds);
    ads->Poll();
  }
  // The mediation object keeps pointers to the clock and, through the listener, to the recorder.
  // Members are destroyed in reverse order, so ads has to stay declared last.
  TestClock clock;
  Recorder recorder;
  std::unique_ptr<AdMediationStandIn> ads;
};

TEST_F(AdStandInTest, RewardedAdvertRunsItsWholeCourse) {
  Start({.loadSeconds = 1.0, .showSeconds = 3.0, .reward = {"gems", 5}});
  ads->Load(AdFormat::Rewarded);
  Step(0.5);
  EXPECT_FALSE(ads->IsReady(AdFormat::Rewarded));
  // 0.5 + 0.5 reaches loadSeconds exactly, and reaching it is enough for the advert to be ready.
  Step(0.5);
  EXPECT_TRUE(ads->IsReady(AdFormat::Rewarded));
  EXPECT_EQ(recorder.Take(), std::vector<std::string>{"loaded REWARDED"});

  std::optional<AdShowing> drawn;
  // The hook runs inside Show, unlike the events, so drawn is already set on the next line without
  // a Poll.
  ads->SetShowHook([&](const AdShowing& s) { drawn = s; });
  ads->Show(AdFormat::Rewarded, "board_video");
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->placement, "board_video");
  EXPECT_TRUE(recorder.events.empty()) << "events come from Poll only";
  EXPECT_FALSE(ads->IsReady(AdFormat::Rewarded)) << "a shown advert is used up";

  Step(1.0);
  EXPECT_EQ(recorder.Take(), std::vector<std::string>{"revenue REWARDED board_video USD"});
  ASSERT_TRUE(ads->Showing());
  EXPECT_DOUBLE_EQ(ads->Showing()->remainingSeconds, 2.0);
  // 1.0 + 1.9 = 2.9 of the 3 seconds, so nothing may be reported yet; the last 0.1 ends the
  // showing, with the reward ahead of the hidden event.
  Step(1.9);
  EXPECT_TRUE(recorder.events.empty());
  Step(0.1);
  EXPECT_FALSE(ads->Showing());
  EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"reward REWARDED gems 5", "hidden REWARDED"}));
}

TEST_F(AdStandInTest, FailuresArriveAsEventsOnTheNextPoll) {
  Start({.loadSeconds = 1.0, .showSeconds = 2.0});
  struct Case {
    const char* name;
    std::function<void()> act;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"show without a loaded advert", [&] { ads->Show(AdFormat::Interstitial); },
       {"displayFailed INTER no advert loaded"}},
      {"scripted no fill",
       [&] {
         ads->ScriptNextLoads(AdFormat::AppOpen, {false});
         ads->Load(AdFormat::AppOpen);
         Step(1.0);
       },
       {"loadFailed APPOPEN no fill"}},
      {"scripted display failure",
       [&] {
         ads->Load(AdFormat::Interstitial);
         Step(1.0);
         // Drops the "loaded" event, so that only the display failure is left to compare.
         recorder.Take();
         ads->FailNextShow(AdFormat::Interstitial, "renderer lost");
         ads->Show(AdFormat::Interstitial);
       },
       {"displayFailed INTER renderer lost"}},
      {"rewarded closed early gives no reward",
       [&] {
         ads->Load(AdFormat::Rewarded);
         Step(1.0);
         ads->Show(AdFormat::Rewarded, "quest");
         Step(0.5);
         // Only 0.5 of the 2 seconds have run. What loading and showing reported so far is
         // dropped, leaving the early close to account for the rest.
         recorder.Take();
         ads->CloseShowing();
       },
       {"hidden REWARDED"}},
  };
  // The cases share one mediation object and run in order; the leading Take keeps the events of
  // one case out of the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    recorder.Take();
    c.act();
    ads->Poll();
    EXPECT_EQ(recorder.Take(), c.expected);
  }
}

TEST(AdMediationStandIn, LoadBeforeInitialiseFailsAndFillRateIsHonoured) {
  TestClock clock;
  AdMediationStandIn ads({.loadSeconds = 0.0, .fillRate = 0.3, .seed = 99}, &clock);
  Recorder recorder;
  ads.SetListener(recorder.Listener());
  ads.Load(AdFormat::Rewarded);
  ads.Poll();
  EXPECT_EQ(recorder.Take(), std::vector<std::string>{"loadFailed REWARDED not initialised"});

  ads.FailInitialize("no network");
  EXPECT_TRUE([&] {
    auto t = ads.Initialize();
    ads.Poll();
    return t.IsFailed();
  }());
  ads.FailInitialize("");
  auto init = ads.Initialize();
  ads.Poll();
  ASSERT_TRUE(init.IsCompleted());

  int fills = 0;
  constexpr int kLoads = 2000;
  for (int i = 0; i < kLoads; ++i) {
    ads.Load(AdFormat::Interstitial);
    ads.Poll();
    if (ads.IsReady(AdFormat::Interstitial)) {
      ++fills;
      // Showing and closing uses the advert up. Otherwise IsReady would still be true in the next
      // round, and a load without fill would be counted as a fill.
      ads.Show(AdFormat::Interstitial);
      ads.CloseShowing();
      ads.Poll();
    }
  }
  // About 600 of the 2000 loads should fill. The standard deviation of the rate is near 0.01, so
  // 0.05 is some five deviations wide and accepts 500 to 700 fills.
  EXPECT_NEAR(static_cast<double>(fills) / kLoads, 0.3, 0.05);
}

}  // namespace
}  // namespace engine
