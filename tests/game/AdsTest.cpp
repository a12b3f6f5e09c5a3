// Advert requests over the mediation stand-in: the rewarded flow with its
// countdown and pause, remove-ads, offline, interstitial pacing, load retries
// and revenue reports.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <engine/audio/AudioSystem.h>
#include <engine/core/Log.h>
#include <engine/core/Paths.h>
#include <engine/core/Time.h>
#include <engine/services/AdMediationStandIn.h>
#include <engine/services/AttributionStandIn.h>
#include <engine/ui/Label.h>
#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BoardUIs/Popup_UIs.h"
#include "Scripts/BoardUIs/Boards/AdsConfirmManager.h"
#include "Scripts/BoardUIs/Boards/GameLayout.h"
#include "Scripts/BoardUIs/Boards/PopupAdsConfirm.h"
#include "Scripts/BoardUIs/Boards/PopupNotice.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/DateTime.h"
#include "Scripts/Others/EventDispatcher.h"
#include "Scripts/Others/GameAnalytics.h"
#include "Scripts/Others/ServiceManager.h"
#include "Scripts/Others/TimeGame.h"
#include "Shares/Advertisment/AdsManager/AdsManager.h"
#include "Shares/Advertisment/AdsManager/AdsStandInBoard.h"
#include "Shares/Advertisment/WatchAds.h"
#include "Shares/Advertisment/WatchInterstitial.h"

using engine::AdFormat;
using engine::GameObject;

namespace {
class AdsTest : public gametest::GameFixture {
 public:
  void SetUp() override {
    GameFixture::SetUp();
    engine::AudioOptions audio;
    audio.output = engine::AudioOptions::Output::Null;
    eng().AddSystem<engine::AudioSystem>(audio);
    // The sink captures this and fills the log that Count searches, so TearDown has to remove it
    // before the fixture is gone.
    engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    GameAnalytics::Use(nullptr);
    WatchInterstitial::Reset();
    engine::AdStandInSettings settings;
    settings.loadSeconds = 1.0;
    settings.showSeconds = 3.0;
    ads = std::make_shared<engine::AdMediationStandIn>(settings, &eng().clock());
    AdsManager::UseMediation(ads);
    AdsManager::UseAttribution(attribution = std::make_shared<engine::AttributionStandIn>());
    ServiceManager::Device().SetInternetReachable(true);
  }
  void TearDown() override {
    engine::Log::SetSink({});
    AdsManager::UseMediation(nullptr);
    AdsManager::UseAttribution(nullptr);
    GameAnalytics::Use(nullptr);
    WatchInterstitial::Reset();
    // The listener's pause is static. A test that fails in the middle of a countdown would
    // otherwise leave the sound paused for the next one.
    engine::AudioListener::pause(false);
    GameFixture::TearDown();
  }

  // A scene with the shared popups, the countdown and the busy overlay, and
  // the advert manager made as the start-up hook makes it.
  void LoadScene(bool withCountdown = true) {
    // withCountdown is captured by value because the builder is stored and runs later, when the
    // scene loads. Calling LoadScene again in the same test replaces the scene, which is how a
    // scene change during the countdown is produced.
    engine::Engine::RegisterScene("AdsScene", [withCountdown](engine::Scene&) {
      GameObject::Create("Board_UIs")->AddComponent<Board_UIs>();
      auto* popups = GameObject::Create("Popup_UIs");
      auto* notice = GameObject::Create("NoticePopup", &popups->transform());
      notice->AddComponent<PopupNotice>()->describeText =
          GameObject::Create("text", &notice->transform())->AddComponent<engine::ui::Label>();
      notice->SetActive(false);
      popups->AddComponent<Popup_UIs>();
      if (withCountdown) {
        auto* confirm = GameObject::Create("AdsConfirm");
        auto* popup = GameObject::Create("PopupAdsConfirm", &confirm->transform());
        auto* countdown = popup->AddComponent<PopupAdsConfirm>();
        countdown->countText = GameObject::Create("count", &popup->transform())->AddComponent<engine::ui::Label>();
        popup->SetActive(false);
        confirm->AddComponent<AdsConfirmManager>()->popup = countdown;
      }
      auto* layout = GameObject::Create("GameLayout");
      auto* process = GameObject::Create("Process", &layout->transform());
      process->SetActive(false);
      layout->AddComponent<GameLayout>()->process = process;
    });
    eng().LoadSceneNow("AdsScene");
    // Creation is followed by one frame before Instance() is read, and the tests keep that pointer
    // in manager.
    AdsManager::CreateInstance();
    Frame();
    manager = AdsManager::Instance();
    ASSERT_NE(manager, nullptr);
  }
  // Runs frames of 1/60 s until `done` or `seconds` of real time have passed.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    // The condition is checked before each frame and once more after the last. If it already
    // holds, no frame runs; a limit of 3 s allows 180 frames.
    for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  // Adding 0.5 rounds to the nearest frame, so a product such as 89.999 gives 90 frames and not
  // 89.
  void RunSeconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
  int Count(const std::string& line) const {
    int n = 0;
    // Compares the whole line, so a log message with extra text around the expected words is not
    // counted.
    for (const auto& l : log) n += l == line;
    return n;
  }
  int RewardedLoads() const { return Count("advert load starts: REWARDED"); }
  PopupAdsConfirm* Countdown() const { return AdsConfirmManager::Instance()->popup; }
  // True when both game time and sound are held. A false result therefore shows just that one of
  // them runs; tests that must prove both are released check them separately.
  bool Paused() const { return TimeGame::TimeScaleAds() == 0.0f && engine::AudioListener::pause(); }
  bool Busy() const { return GameLayout::Instance()->process->activeSelf(); }
  // The countdown animation's steps, a real second apart.
  void CountDown() {
    // Takes the place of the popup's animation: 3, 2 and 1 each last 60 frames, then 0 ends the
    // countdown. No frame runs after the 0, so callers can check the busy overlay before the
    // advert appears.
    for (int count : {3, 2, 1}) {
      Countdown()->SetCount(count);
      RunSeconds(1.0);
    }
    Countdown()->SetCount(0);
  }

  std::shared_ptr<engine::AdMediationStandIn> ads;
  std::shared_ptr<engine::AttributionStandIn> attribution;
  AdsManager* manager = nullptr;
  std::vector<std::string> log;
};
}  // namespace

TEST_F(AdsTest, RemoveAdsAnswersAtOnceAndShowsNothing) {
  GameDatas::RemoveAdsForever(true);
  // Asked before LoadScene, so no manager exists yet and the answer can come from the purchase
  // alone.
  EXPECT_TRUE(WatchAds::IsLoadedVideoRewarded()) << "even with no advert service";
  LoadScene();
  // An interstitial is loaded first. The later false from IsLoadedVideoInterstitial is then due to
  // the purchase and not to an unfinished load.
  ASSERT_TRUE(RunUntil([] { return AdsManager::Instance()->IsReadyInterstitialVideo(); }, 3));
  int rewarded = 0;
  WatchAds::WatchRewardedVideo([&] { ++rewarded; });
  EXPECT_EQ(rewarded, 1) << "at once";
  EXPECT_FALSE(Countdown()->gameObject()->activeSelf());
  EXPECT_FALSE(Paused());
  EXPECT_FALSE(WatchAds::IsLoadedVideoInterstitial());
  WatchAds::WatchInterstitialVideo();
  Frame();
  EXPECT_FALSE(ads->Showing().has_value());
}

TEST_F(AdsTest, OfflineShowsTheNoticeAndNoAdvert) {
  LoadScene();
  // With a video ready before the connection is cut, the missing internet is the one reason left
  // for refusing the request.
  ASSERT_TRUE(RunUntil([this] { return manager->IsReadyRewardedVideo(); }, 3));
  ServiceManager::Device().SetInternetReachable(false);
  int rewarded = 0;
  WatchAds::WatchRewardedVideo([&] { ++rewarded; });
  // This has to come before OpenPopup on the next line, which is called to reach the popup's text
  // and could not tell whether the request had opened it.
  ASSERT_TRUE(Popup_UIs::IsPopupOpening("NoticePopup"));
  EXPECT_EQ(Popup_UIs::OpenPopup<PopupNotice>("NoticePopup")->describeText->text(),
            language::LanguageManager::GetText("notice_noInternet"));
  EXPECT_FALSE(Countdown()->gameObject()->activeSelf());
  EXPECT_FALSE(Paused());
  RunSeconds(1);
  EXPECT_EQ(rewarded, 0);
}

TEST_F(AdsTest, NoAdvertReadyDoesNothing) {
  ads->ScriptNextLoads(AdFormat::Rewarded, {false, false, false, false});
  LoadScene();
  EXPECT_FALSE(WatchAds::IsLoadedVideoRewarded());
  WatchAds::WatchRewardedVideo([] {});
  EXPECT_FALSE(Countdown()->gameObject()->activeSelf());
  EXPECT_FALSE(Paused());
}

TEST_F(AdsTest, ClosingBeforeTheRewardGivesNothingAndEndsThePause) {
  LoadScene();
  ASSERT_TRUE(RunUntil([this] { return manager->IsReadyRewardedVideo(); }, 3));
  int rewarded = 0;
  WatchAds::WatchRewardedVideo([&] { ++rewarded; });
  EXPECT_TRUE(Paused()) << "from the countdown on";
  CountDown();
  EXPECT_TRUE(Busy());
  Frame();
  ASSERT_TRUE(ads->Showing().has_value());
  // Half of the 3 s show. Closing here ends the advert before the reward is earned, so the
  // callback must stay uncalled while the pause and the overlay are still cleared.
  RunSeconds(1.5);
  ads->CloseShowing();
  Frames(2);
  EXPECT_EQ(rewarded, 0);
  // Time and sound are checked one by one, because Paused() would already be false with one of
  // them still held.
  EXPECT_EQ(TimeGame::TimeScaleAds(), 1.0f);
  EXPECT_FALSE(engine::AudioListener::pause());
  EXPECT_FALSE(Busy());
  EXPECT_TRUE(RunUntil([this] { return manager->IsReadyRewardedVideo(); }, 2)) << "the next video loads";
}

TEST_F(AdsTest, LeavingTheSceneDuringTheCountdownEndsThePause) {
  LoadScene();
  ASSERT_TRUE(RunUntil([this] { return manager->IsReadyRewardedVideo(); }, 3));
  int rewarded = 0;
  WatchAds::WatchRewardedVideo([&] { ++rewarded; });
  Countdown()->SetCount(3);
  ASSERT_TRUE(Paused());
  // Replaces the scene while the count stands at 3. The countdown object is destroyed without
  // reaching 0, so its removal has to release time and sound, and no advert may start afterwards.
  LoadScene();  // the countdown goes with its scene before reaching 0
  Frames(2);
  EXPECT_EQ(rewarded, 0);
  EXPECT_FALSE(engine::AudioListener::pause()) << "the sound is not left paused";
  EXPECT_EQ(TimeGame::TimeScaleAds(), 1.0f);
  EXPECT_FALSE(ads->Showing().has_value());
}

TEST_F(AdsTest, DisplayFailureEndsThePauseAndLoadsAgain) {
  LoadScene();
  ASSERT_TRUE(RunUntil([this] { return manager->IsReadyRewardedVideo(); }, 3));
  ads->FailNextShow(AdFormat::Rewarded, "renderer lost");
  int rewarded = 0;
  WatchAds::WatchRewardedVideo([&] { ++rewarded; });
  // Taken before the countdown, so the extra load counted below can be tied to the failed show:
  // exactly one, with no second request for the same failure.
  const int loadsBefore = RewardedLoads();
  CountDown();
  Frames(2);
  EXPECT_EQ(Count("fail show"), 1);
  EXPECT_EQ(rewarded, 0);
  EXPECT_FALSE(Paused());
  EXPECT_FALSE(Busy());
  EXPECT_EQ(RewardedLoads(), loadsBefore + 1);
  EXPECT_TRUE(RunUntil([this] { return manager->IsReadyRewardedVideo(); }, 2)) << "a video is offered again";
}

TEST_F(AdsTest, RetryBudgetRefillsOnEverySuccessfulLoad) {
  // Fail, fail, fill; then, after that video is watched, five failures in a row.
  ads->ScriptNextLoads(AdFormat::Rewarded, {false, false, true, false, false, false, false, false});
  LoadScene();
  // Two failures and a success take about 23 s: three loads of 1 s and two waits of 10 s. The
  // limit of 30 s leaves room for that.
  ASSERT_TRUE(RunUntil([this] { return manager->IsReadyRewardedVideo(); }, 30));
  EXPECT_EQ(RewardedLoads(), 3);
  // The two failed loads used up part of the budget; the fill on the third load has to restore all
  // of it.
  EXPECT_EQ(manager->countReloadReward, AdsManager::kReloadBudget);

  WatchAds::WatchRewardedVideo([] {});
  CountDown();
  // The show lasts 3 s and the load after it 1 s, so load number four has started and is failing
  // by now.
  RunSeconds(4);  // the video plays out; the load after it fails
  EXPECT_EQ(RewardedLoads(), 4);
  // Three retries of about 11 s each end after some 33 s. The remaining 27 s would be enough for
  // further ones to show up in the log. The script holds five failures, one more than the four
  // loads expected here, so an extra load would fail too and not hide the error with a success.
  RunSeconds(60);
  EXPECT_EQ(RewardedLoads(), 4 + 3) << "three retries, then none";
  EXPECT_EQ(manager->countReloadReward, 0);
  EXPECT_FALSE(manager->IsReloading(AdFormat::Rewarded));
}

TEST_F(AdsTest, RetriesWaitRealTimeWhileTheStageIsPaused) {
  struct Case {
    AdFormat format;
    const char* loadLine;
  };
  for (const Case c : {Case{AdFormat::Rewarded, "advert load starts: REWARDED"},
                       Case{AdFormat::Interstitial, "advert load starts: INTER"},
                       Case{AdFormat::AppOpen, "advert load starts: APPOPEN"}}) {
    ads->ScriptNextLoads(c.format, {false, true});
  }
  // Set before LoadScene so that game time stands still from the first load on. A retry timed by
  // scaled game time would not fire at all in this test.
  TimeGame::TimeScalePauseGame(0.0f);  // a board holds the stage
  LoadScene();
  ASSERT_EQ(engine::Time::timeScale(), 0.0f);
  RunSeconds(1.2);  // the first loads have failed
  for (const char* line : {"advert load starts: REWARDED", "advert load starts: INTER", "advert load starts: APPOPEN"})
    EXPECT_EQ(Count(line), 1) << line;
  // Now 9.7 s in all. The first loads failed at about 1 s and their 10 s wait is still running, so
  // each format must still show one load.
  RunSeconds(8.5);
  for (const char* line : {"advert load starts: REWARDED", "advert load starts: INTER", "advert load starts: APPOPEN"})
    EXPECT_EQ(Count(line), 1) << line << ": not before 10 s";
  // Now 12.2 s in all: 1 s for the failed load, 10 s of waiting and 1 s for the second load make
  // 12 s, so all three formats should be ready.
  RunSeconds(2.5);
  EXPECT_TRUE(manager->IsReadyRewardedVideo());
  EXPECT_TRUE(manager->IsReadyInterstitialVideo());
  EXPECT_TRUE(manager->IsReadyAppOpenVideo());
  EXPECT_EQ(engine::Time::time(), 0.0f) << "no game time passed";
}

TEST_F(AdsTest, InterstitialPacingTable) {
  struct Case {
    const char* name;
    double hoursSinceFirstOpen;
    int stage;
    std::string calls;  // q: quit to the menu, p: play again
    int shows;
    int countQuit, countPlay;
  };
  // Counting needs at least 12 hours since the first open and a stage above 4; the third call of a
  // kind makes an offer and sets that kind's count back to 0. In the last row six quits give two
  // shows, then p, q, p, p leaves quits at 1 and brings play-agains to 3, which gives the third
  // show and a count of 0.
  const std::vector<Case> cases = {
      {"before 12 hours nothing counts", 11.9, 10, "qqqppp", 0, 0, 0},
      {"stage 4 nothing counts", 48, 4, "qqqppp", 0, 0, 0},
      {"the third quit offers one", 12, 5, "qqq", 1, 0, 0},
      {"quits and play-agains count apart", 24, 5, "qqpp", 0, 2, 2},
      {"every third of each kind", 24, 7, "qqqqqqpqpp", 3, 1, 0},
  };
  LoadScene();
  std::vector<AdFormat> shown;
  // Shows are recorded through the hook because each advert is closed within the loop and would be
  // gone by the time the row is checked.
  ads->SetShowHook([&](const engine::AdShowing& s) { shown.push_back(s.format); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The counters are static, so a row would otherwise start with what the row before it left
    // behind.
    WatchInterstitial::Reset();
    shown.clear();
    GameDatas::timeFirstOpen(DateTime::Now().AddHours(-c.hoursSinceFirstOpen));
    GameDatas::StageCurrent(c.stage);
    EXPECT_EQ(WatchInterstitial::canShowAds(), c.hoursSinceFirstOpen >= 12 && c.stage > 4);
    for (char call : c.calls) {
      // Waiting for a loaded advert before every call means that a missing show can be blamed on
      // the pacing and not on a load still running.
      ASSERT_TRUE(RunUntil([this] { return manager->IsReadyInterstitialVideo(); }, 3));
      if (call == 'q')
        WatchInterstitial::WatchAdsOnQuitGame();
      else
        WatchInterstitial::WatchAdsOnPlayAgain();
      if (ads->Showing()) {
        EXPECT_EQ(TimeGame::TimeScaleAds(), 1.0f) << "an interstitial does not touch time";
        // Closed by hand so that the table does not wait 3 s for each show; the frames after it
        // let the manager handle the close and begin the next load.
        ads->CloseShowing();
      }
      Frames(2);
    }
    EXPECT_EQ(static_cast<int>(shown.size()), c.shows);
    for (AdFormat f : shown) EXPECT_EQ(f, AdFormat::Interstitial);
    EXPECT_EQ(WatchInterstitial::countQuitGame, c.countQuit);
    EXPECT_EQ(WatchInterstitial::countPlayAgain, c.countPlay);
  }
}

TEST_F(AdsTest, AnOfferWithNoAdvertReadyIsUsedUp) {
  ads->ScriptNextLoads(AdFormat::Interstitial, {false, false, false, false});
  LoadScene();
  // Two days and stage 9 both pass the limits, so the three calls do count.
  GameDatas::timeFirstOpen(DateTime::Now().AddDays(-2));
  GameDatas::StageCurrent(9);
  for (int i = 0; i < 3; ++i) WatchInterstitial::WatchAdsOnQuitGame();
  // The third call resets the count even though nothing could be shown. The player is not met by
  // an advert at the very next quit, but after three more.
  EXPECT_EQ(WatchInterstitial::countQuitGame, 0);
  EXPECT_FALSE(ads->Showing().has_value());
}

TEST_F(AdsTest, NoManagerMeansNoAdvertUnlessRemoveAdsIsOwned) {
  // LoadScene is not called here, so these calls run without a manager. They must answer false,
  // and a request must neither pay the reward nor touch time.
  EXPECT_FALSE(WatchAds::IsLoadedVideoRewarded());
  EXPECT_FALSE(WatchAds::IsLoadedVideoInterstitial());
  EXPECT_FALSE(WatchAds::IsLoadedVideoAppOpen());
  int rewarded = 0;
  WatchAds::WatchRewardedVideo([&] { ++rewarded; });
  EXPECT_EQ(rewarded, 0);
  EXPECT_EQ(TimeGame::TimeScaleAds(), 1.0f);
}

TEST_F(AdsTest, RevenueGoesToAnalyticsAndAttribution) {
  LoadScene();
  ASSERT_TRUE(RunUntil([this] { return manager->IsReadyInterstitialVideo(); }, 3));
  WatchAds::WatchInterstitialVideo();
  Frames(2);
  ASSERT_EQ(attribution->Revenues().size(), 1u);
  EXPECT_EQ(attribution->Revenues()[0].currency, "USD");
  ASSERT_EQ(attribution->Events().size(), 1u);
  // Attribution takes the amount as text with four decimals, while the analytics lines below carry
  // it as a number.
  EXPECT_EQ(attribution->Events()[0].values.at("value"), "0.0100");
  EXPECT_EQ(attribution->Events()[0].values.at("ad_format"), "INTER");

  std::ifstream in(engine::Paths::DataFile("analytics.jsonl"));
  std::vector<nlohmann::json> lines;
  // The last argument turns exceptions off, so a damaged line becomes a discarded value and does
  // not throw.
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line, nullptr, false));
  // One show writes two lines, a general one and one named after the format, with the same
  // parameters in both.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "ad_impression");
  EXPECT_EQ(lines[1]["event"], "ad_impression_INTER");
  for (const auto& l : lines) {
    const auto& p = l["params"];
    EXPECT_EQ(p["ad_platform"], "stand-in-mediation");
    EXPECT_EQ(p["ad_source"], "stand-in");
    EXPECT_EQ(p["ad_unit_name"], "stand-in-INTER");
    EXPECT_EQ(p["ad_format"], "INTER");
    EXPECT_DOUBLE_EQ(p["value"].get<double>(), 0.01) << "a number";
    EXPECT_EQ(p["currency"], "USD");
  }
}

// The whole rewarded flow in a scene: countdown, the stand-in's advert board,
// the reward once, the pause ended.
TEST_F(AdsTest, RewardedVideoEndToEnd) {
  LoadScene();
  auto* board = manager->GetComponentInChildren<AdsStandInBoard>(true);
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(RunUntil([] { return WatchAds::IsLoadedVideoRewarded(); }, 3));
  int adsChanged = 0;
  EventDispatcher::AddEvent(EventID::AdsChanged, [&](const std::any&) { ++adsChanged; });
  TimeGame::TimeSpeedGame(2.0f);  // the double-speed button is on
  const float gameTimeBefore = engine::Time::time();

  int rewarded = 0;
  WatchAds::WatchRewardedVideo([&] { ++rewarded; });
  EXPECT_TRUE(Countdown()->gameObject()->activeSelf());
  EXPECT_TRUE(Paused());
  // The speed of 2 and the advert pause work together: the scale is 0 while the pause lasts and
  // must return to 2, not 1, when it ends.
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_FALSE(board->IsShowing());
  CountDown();
  EXPECT_FALSE(Countdown()->gameObject()->activeSelf());
  EXPECT_TRUE(Busy());
  Frames(2);
  ASSERT_TRUE(board->IsShowing());
  EXPECT_EQ(board->titleText->text(), "Advert");
  EXPECT_EQ(board->timeText->text(), "3 s");
  RunSeconds(1.5);
  // About 1.5 s of the 3 s are left, and the label reads 2 because a part of a second still counts
  // as a whole one.
  EXPECT_EQ(board->timeText->text(), "2 s");
  EXPECT_EQ(rewarded, 0);
  EXPECT_TRUE(Paused());

  ASSERT_TRUE(RunUntil([&] { return !board->IsShowing(); }, 3));
  // Compared before any further frames, since game time moves again once the pause has ended.
  EXPECT_EQ(engine::Time::time(), gameTimeBefore) << "the stage stood still throughout";
  Frames(2);
  EXPECT_EQ(rewarded, 1);
  EXPECT_FALSE(Paused());
  EXPECT_FALSE(Busy());
  EXPECT_EQ(engine::Time::timeScale(), 2.0f) << "the speed factor is untouched";
  // A lower bound, as the test does not fix how many times the event is raised; what matters is
  // that another follows once the next video has loaded.
  EXPECT_GE(adsChanged, 1);
  ASSERT_TRUE(RunUntil([this] { return manager->IsReadyRewardedVideo(); }, 2)) << "the next video loads";
  EXPECT_GE(adsChanged, 2);
  // Longer than a whole show, so a second call of the reward callback would be noticed.
  RunSeconds(5);
  EXPECT_EQ(rewarded, 1) << "once";

  std::ifstream in(engine::Paths::DataFile("analytics.jsonl"));
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(nlohmann::json::parse(first, nullptr, false)["event"], "ad_impression");
}

TEST_F(AdsTest, ASceneWithoutTheCountdownShowsTheVideoAtOnce) {
  LoadScene(false);
  ASSERT_TRUE(RunUntil([this] { return manager->IsReadyRewardedVideo(); }, 3));
  int rewarded = 0;
  WatchAds::WatchRewardedVideo([&] { ++rewarded; });
  Frames(2);
  EXPECT_TRUE(ads->Showing().has_value());
  // Slightly more than the 3 s show, so the advert plays to its end without being closed and the
  // reward is paid.
  RunSeconds(3.5);
  EXPECT_EQ(rewarded, 1);
  EXPECT_FALSE(Paused());
}

TEST_F(AdsTest, TheManagerIsMadeOnceAndSurvivesSceneChanges) {
  LoadScene();
  // A second call must leave the existing manager alone and add no other.
  AdsManager::CreateInstance();
  Frame();
  EXPECT_EQ(eng().FindObjectsOfType<AdsManager>().size(), 1u);
  GameObject::Create("AdsManager-System")->AddComponent<AdsManager>();  // a stray copy
  // The extra manager has to be gone after these frames, and Instance() must still give the first
  // one.
  Frames(2);
  EXPECT_EQ(AdsManager::Instance(), manager);
  EXPECT_EQ(eng().FindObjectsOfType<AdsManager>().size(), 1u);
  // This load is not immediate like LoadSceneNow, so the frames that follow carry it out before
  // the manager is checked.
  eng().LoadScene("AdsScene");
  Frames(2);
  EXPECT_EQ(AdsManager::Instance(), manager);
}
