// The video ladder and its reserve box on the real menu, through the advert
// and store stand-ins, against the test's wall clock.
#include <gtest/gtest.h>

#include <string>

#include <engine/scene/GameObject.h>
#include <engine/ui/Label.h>

#include "GameMenu/Boards/BoardAdsReward/AdsRewardBoxReserve.h"
#include "GameMenu/Boards/BoardAdsReward/AdsRewardItem.h"
#include "GameMenu/Boards/BoardAdsReward/AdsRewardReserveProcess.h"
#include "GameMenu/Boards/BoardAdsReward/BoardAdsReward.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Language/LanguageManager.h"
#include "game/GameMenu/MenuCommerceFixture.h"

using engine::GameObject;

namespace {

// Plays the video reward board on the real menu and checks the ladder of three rungs and the
// reserve box that fills beside it. Rungs are watched by tapping, and the results are read both
// from the saved values and from what the board shows. Two clocks matter: frames move the
// countdown texts, while the wall clock that decides locks and expiry moves only when a test
// advances it. After moving it, a test has the board or the box refresh before it looks again.
constexpr const char* kPanel = "Board_UIs/BoardAdsReward/Panel/";
// The reward event together with its parameter, so a video logged under another id does not count.
constexpr const char* kWatched = "watch_video_reward videoID=board_video";

// Opens the board through the menu for each test and keeps pointers to its two components. They
// belong to the scene, so they are valid only while the menu is loaded.
class MenuAdsRewardTest : public gametest::MenuCommerceFixture {
 public:
  void SetUp() override {
    MenuCommerceFixture::SetUp();
    OpenMenu();
    Open("BoardAdsReward");
    board = Board("BoardAdsReward")->GetComponent<BoardAdsReward>();
    // The true also searches inactive children, so the box is found even if it is hidden.
    box = Board("BoardAdsReward")->GetComponentInChildren<AdsRewardBoxReserve>(true);
  }
  // Takes parents into account: an object that is switched on under a hidden parent is not shown.
  // An empty reference counts as hidden.
  static bool Shown(const engine::Ref<GameObject>& o) { return o.get() && o->activeInHierarchy(); }
  // -1 watched, 0 open, 1 locked, as the rung shows it; 9 for a mix.
  int StateOf(int rung) const {
    // Rungs are counted from 0 here but from 1 in WatchRung, which follows the object names.
    AdsRewardItem* item = board->adsRewardItems[static_cast<std::size_t>(rung)];
    const bool w = Shown(item->watchedObj), o = Shown(item->buttonWatch), l = Shown(item->lockObj);
    // Exactly one of the three looks may be visible; none, or two at once, is reported as 9 so
    // that it matches no expected state.
    if (w + o + l != 1) return 9;
    return w ? -1 : o ? 0 : 1;
  }
  std::string Rungs() const { return std::to_string(StateOf(0)) + " " + std::to_string(StateOf(1)) + " " + std::to_string(StateOf(2)); }
  void WatchRung(int rung) { TapAndWatch(std::string(kPanel) + "Rungs/Rung" + std::to_string(rung) + "/ButtonWatch"); }
  bool Badge() { return Find("Pages/TabHome/Offers/ButtonAdsReward/Badge") != nullptr; }
  BoardAdsReward* board = nullptr;
  AdsRewardBoxReserve* box = nullptr;
};

TEST_F(MenuAdsRewardTest, ThreeVideosClimbTheLadderThenItLocksForFiveHours) {
  ASSERT_EQ(board->adsRewardItems.size(), 3u);
  struct Step {
    int rung;  // watched now
    const char* rungsAfter;
    int gold, gem, goldStore, gemStore, index;
  };
  // Rung 1 gives 2000 gold, rung 2 50 gems, rung 3 5000 gold and 100 gems;
  // every video drops 1000 gold and 100 gems into the box.
  const Step steps[] = {{1, "-1 0 1", 2000, 0, 1000, 100, 2},
                        {2, "-1 -1 0", 2000, 50, 2000, 200, 3},
                        {3, "1 1 1", 7000, 150, 3000, 300, 1}};
  EXPECT_EQ(Rungs(), "0 1 1") << "a fresh ladder";
  EXPECT_EQ(board->timeResetText->text(), language::LanguageManager::GetText("watch_video"));
  EXPECT_TRUE(board->NoticeActivate());
  EXPECT_TRUE(Badge()) << "on the home page's button";
  int watched = 0;
  // Balances add up over the steps: the third video brings gold from 2000 to 7000 and gems from 50
  // to 150. The index names the next rung and returns to 1 after the third, while all rungs show
  // as locked.
  for (const Step& s : steps) {
    SCOPED_TRACE(s.rung);
    WatchRung(s.rung);
    EXPECT_EQ(Rungs(), s.rungsAfter);
    EXPECT_EQ(GameDatas::Gold(), s.gold);
    EXPECT_EQ(GameDatas::Gem(), s.gem);
    EXPECT_EQ(GameDatas::adsRewardGoldStore(), s.goldStore);
    EXPECT_EQ(GameDatas::adsRewardGemStore(), s.gemStore);
    EXPECT_EQ(GameDatas::indexAdsReward(), s.index);
    EXPECT_EQ(analytics->Count(kWatched), ++watched) << "one event per reward";
  }
  // The wall clock has stood still during the videos, so the time read now is also the time at
  // which the ladder locked.
  const DateTime locked = DateTime::Now();
  EXPECT_EQ(GameDatas::timeAdsReward(), locked.AddHours(5));
  EXPECT_EQ(board->timeResetText->text(), "Reset after: 05:00:00");
  Frames(62);  // a second of game time on the board's own clock
  EXPECT_EQ(board->timeResetText->text(), "Reset after: 04:59:59");
  EXPECT_FALSE(board->NoticeActivate());
  EXPECT_FALSE(Badge());

  // The lock is strict: at five hours to the second it still holds.
  struct Later {
    double seconds;
    const char* rungs;
    bool open;
  };
  // The advances add up: the first lands exactly on the end of the lock, the second one second
  // past it.
  for (const Later& l : {Later{5 * 3600.0, "1 1 1", false}, Later{1, "0 1 1", true}}) {
    wallClock_->AdvanceSeconds(l.seconds);
    // Opening the board again makes it compare the lock with the advanced clock.
    board->OnBegin();
    Frame();
    EXPECT_EQ(Rungs(), l.rungs);
    EXPECT_EQ(board->NoticeActivate(), l.open);
  }
}

TEST_F(MenuAdsRewardTest, AVideoThatDoesNotPlayToItsRewardGivesAndLogsNothing) {
  struct Case {
    const char* name;
    std::function<void()> spoil;
  };
  const Case cases[] = {
      {"offline", [] { ServiceManager::Device().SetInternetReachable(false); }},
      {"closed before its end",
       [this] {
         // An advert can be closed early only while it is showing, so this waits for it to appear
         // after the tap.
         ASSERT_TRUE(RunUntil([this] { return ads->Showing().has_value(); }, 6));
         ads->CloseShowing();
       }},
      {"failing to show", [this] { ads->FailNextShow(engine::AdFormat::Rewarded, "no display"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Closing has to come after the tap; the other two faults must be in place before it, or the
    // video would play normally.
    const bool before = std::string(c.name) != "closed before its end";
    if (before) c.spoil();
    TapPath(std::string(kPanel) + "Rungs/Rung1/ButtonWatch");
    if (!before) c.spoil();
    // Long enough for a late reward to arrive, which the checks below would then notice.
    Frames(400);
    // Undoes the offline case, and the notice is closed next so that it cannot cover the button in
    // the following case.
    ServiceManager::Device().SetInternetReachable(true);
    if (Popup_UIs::IsPopupOpening("NoticePopup")) Popup_UIs::Instance()->Find("NoticePopup")->SetActive(false);
    EXPECT_EQ(GameDatas::Gold(), 0);
    EXPECT_EQ(GameDatas::adsRewardGoldStore(), 0);
    EXPECT_EQ(GameDatas::indexAdsReward(), 1);
    EXPECT_EQ(Rungs(), "0 1 1") << "the rung stays open";
    EXPECT_EQ(analytics->Count(kWatched), 0);
    // The next case needs a video to tap for, so a new one has to be loaded first.
    ASSERT_TRUE(RunUntil([] { return AdsManager::Instance()->IsReadyRewardedVideo(); }, 3));
  }
}

TEST_F(MenuAdsRewardTest, TheBoxFillsToItsCapsAndEmptiesTwoDaysAfterItIsFull) {
  ASSERT_EQ(box->maxGold, 5000);
  ASSERT_EQ(box->maxGem, 500);
  const DateTime start = DateTime::Now();
  struct Case {
    int videos;  // in all
    int gold, gem;
    bool buy, title, reset;
    DateTime expiry;
  };
  const Case cases[] = {
      {2, 2000, 200, true, true, false, DateTime()},
      {4, 4000, 400, true, true, false, DateTime()},
      {5, 5000, 500, true, false, true, start.AddDays(2)},
      {6, 5000, 500, true, false, true, start.AddDays(2)},  // no more, and the expiry stays
  };
  int videos = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.videos);
    // The counter runs on between cases: the case of 4 adds two videos to the two already there.
    for (; videos < c.videos; ++videos) {
      box->AddGold(AdsRewardItem::goldToBox);
      box->AddGem(AdsRewardItem::gemToBox);
    }
    EXPECT_EQ(GameDatas::adsRewardGoldStore(), c.gold);
    EXPECT_EQ(GameDatas::adsRewardGemStore(), c.gem);
    EXPECT_EQ(Shown(box->buttonBuy), c.buy);
    EXPECT_EQ(Shown(box->titleObj), c.title);
    EXPECT_EQ(Shown(box->resetObj), c.reset);
    // A box that is not full has the default date, meaning no expiry. The date is set when the
    // fifth video fills the box, and the sixth does not push it back.
    EXPECT_EQ(GameDatas::timeLifeBoxReserve(), c.expiry);
    if (videos == 4) {
      // A partly filled box keeps its content however long it waits.
      wallClock_->AdvanceSeconds(30 * 86400.0);
      box->Setup();
      EXPECT_EQ(GameDatas::adsRewardGoldStore(), 4000);
      // Returns to the starting time, as the expected expiry is counted from there.
      wallClock_->Set(gametest::kNow);
    }
  }
  Frames(62);
  EXPECT_EQ(box->timeResetText->text(), "Reset after: 01. 23:59:59");
  // Two days to the second: still full; a second later the refresh empties it.
  for (const auto& [seconds, gold] : {std::pair{2 * 86400.0, 5000}, std::pair{1.0, 0}}) {
    wallClock_->AdvanceSeconds(seconds);
    // The expiry is applied by this refresh, not by the passing of time alone.
    box->Setup();
    EXPECT_EQ(GameDatas::adsRewardGoldStore(), gold);
    // The box holds gold and gems at ten to one, so 5000 goes with 500 and 0 with 0.
    EXPECT_EQ(GameDatas::adsRewardGemStore(), gold / 10);
  }
  EXPECT_FALSE(Shown(box->buttonBuy));
  EXPECT_TRUE(Shown(box->titleObj));
}

TEST_F(MenuAdsRewardTest, BuyingTheBoxPaysWhatItHeldAtTheTapOnce) {
  struct Case {
    const char* name;
    engine::PurchaseOutcome outcome;
    int gold, gem;
  };
  const Case cases[] = {{"declined", engine::PurchaseOutcome::Failure, 0, 0},
                        {"cancelled", engine::PurchaseOutcome::Cancelled, 0, 0},
                        {"granted", engine::PurchaseOutcome::Success, 3000, 300}};
  for (int i = 0; i < 3; ++i) {
    box->AddGold(AdsRewardItem::goldToBox);
    box->AddGem(AdsRewardItem::gemToBox);
  }
  // The failed purchases come first and leave the box as it was, so the granted one still finds
  // 3000 gold and 300 gems.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The outcome has to be set before the purchase starts.
    store->ScriptNext(c.outcome);
    if (c.outcome != engine::PurchaseOutcome::Success) {
      TapPath(std::string(kPanel) + "BoxReserve/ButtonBuy");
    } else {
      // Called directly so that gold can be added before the store answers: the box then holds
      // 4000, but 3000 is paid.
      box->Buy();
      // Added while the store answers: emptied with the box, not paid.
      box->AddGold(AdsRewardItem::goldToBox);
    }
    Settle();
    EXPECT_EQ(GameDatas::Gold(), c.gold);
    EXPECT_EQ(GameDatas::Gem(), c.gem);
    const bool paid = c.outcome == engine::PurchaseOutcome::Success;
    EXPECT_EQ(GameDatas::adsRewardGoldStore(), paid ? 0 : 3000);
    EXPECT_EQ(GameDatas::adsRewardGemStore(), paid ? 0 : 300);
  }
  // Three attempts, but just the granted one is recorded as bought.
  EXPECT_EQ(store->Bought(), std::vector<std::string>{"box_reserve"});
  EXPECT_FALSE(Shown(box->buttonBuy)) << "an empty box sells nothing";
  Frames(120);
  EXPECT_EQ(box->gold->oldValue, 0) << "the bar has counted down";
}

TEST_F(MenuAdsRewardTest, TheBarWaitsASecondThenCountsInTwentiethSteps) {
  AdsRewardReserveProcess* bar = box->gold;
  // Puts the bar at 2000 at once, which gives the count below a known start.
  bar->DisplayValue(2000, 5000);
  bar->SetValue(3000, 5000);
  Frames(30);
  EXPECT_EQ(bar->oldValue, 2000) << "for a real second";
  Frames(40);
  // The frame on which the wait ends is not fixed here, so the test checks that whole steps were
  // made and not how many. A step is a twentieth of the change: 1000 / 20 = 50.
  const int at = bar->oldValue;
  EXPECT_GT(at, 2000);
  EXPECT_EQ((at - 2000) % 50, 0) << "steps of 50";
  Frame();
  EXPECT_EQ(bar->oldValue, std::min(3000, at + 50));
  // Twenty steps cover the whole change, so 30 more frames are enough to finish.
  Frames(30);
  EXPECT_EQ(bar->oldValue, 3000);
  EXPECT_EQ(bar->countText->text(), "<size=80%>3000</size><color=#90C3FA>/5000");
  EXPECT_FLOAT_EQ(bar->bar->value(), 0.6f);
}

}  // namespace
