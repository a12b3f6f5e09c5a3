// The menu's reward boards in the real menu scene, driven by taps against the
// test clock: the daily gift across weeks, the quest board's order, claims
// and video claims, the idle rewards with their cap, and the live language
// switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <engine/services/AdMediationStandIn.h>
#include <engine/services/IAnalytics.h>
#include <engine/render/SpriteLibrary.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Label.h>

#include "GameMenu/Boards/BoardDailyGift/DailyGiftItem.h"
#include "GameMenu/Boards/BoardQuest/BoardQuest.h"
#include "GameMenu/Boards/BoardQuest/ButtonTab.h"
#include "GameMenu/Boards/BoardQuest/QuestGenerator.h"
#include "GameMenu/Boards/BoardQuest/QuestItem.h"
#include "GameMenu/Boards/BoardRewardsOvertime/BoardRewardsOvertime.h"
#include "GameMenu/Boards/BoardRewardsOvertime/PopupUpgradeRewardsOvertime.h"
#include "GameMenu/Boards/BoardLanguage/LanguageItem.h"
#include "GameMenu/Menu/Menu.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BoardUIs/Popup_UIs.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/QuestValue.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/EventDispatcher.h"
#include "Scripts/Others/GameAnalytics.h"
#include "Scripts/Others/ServiceManager.h"
#include "Scripts/Purchaser/GamePurchaser.h"
#include "Scripts/SavePrefs/SavePrefs.h"
#include "Shares/Advertisment/AdsManager/AdsManager.h"
#include "game/GameMenu/MenuTaps.h"
#include "game/GameSceneFixture.h"

using engine::GameObject;

namespace {

// Seconds since the UTC epoch, so local time needs the offset added: 1714496400 + 7 * 3600 =
// 1714521600, which is exactly 19844 days of 86400 seconds.
constexpr std::int64_t kDayStartUnix = 1714496400LL;  // the fixture's local midnight (UTC+7)

// Turns an event into one line of text, its name followed by " name=value" for the parameters that
// hold a string. Values of other types are left out, so a test that compares whole lines does not
// see them.
struct RecordingAnalytics : engine::IAnalytics {
  std::vector<std::string> events;
  void LogEvent(std::string_view name, std::span<const engine::AnalyticsParameter> parameters) override {
    std::string line(name);
    for (const auto& p : parameters)
      if (auto* s = std::get_if<std::string>(&p.value)) line += " " + p.name + "=" + *s;
    events.push_back(line);
  }
};

// Runs the real menu scene with two services replaced: analytics that record and adverts that obey
// the engine's clock. Tests write the saves and the wall clock, open a board, tap it and read the
// saves back.
class MenuRewardsTest : public gametest::GameSceneFixture {
 public:
  void SetUp() override {
    GameSceneFixture::SetUp();
    UseInput();
    analytics = std::make_shared<RecordingAnalytics>();
    GameAnalytics::Use(analytics);
    engine::AdStandInSettings settings;
    settings.loadSeconds = 0.5;
    settings.showSeconds = 1.0;
    ads = std::make_shared<engine::AdMediationStandIn>(settings, &eng().clock());
    AdsManager::UseMediation(ads);
    ServiceManager::Device().SetInternetReachable(true);
  }
  void TearDown() override {
    AdsManager::UseMediation(nullptr);
    GameAnalytics::Use(nullptr);
    engine::Input::Reset();
    GameSceneFixture::TearDown();
  }
  // The local clock at `day` days after the fixture's day, at h:m:s.
  void At(int day, int h, int m = 0, int s = 0) {
    // The clock takes microseconds in UTC and the offset in seconds. The LL factors keep the sum
    // in 64 bits. At(0, 23, 59) is 1714496400 + 82800 + 3540 = 1714582740 seconds, one minute
    // before the next local midnight.
    wallClock_->Set({(kDayStartUnix + day * 86400LL + h * 3600LL + m * 60LL + s) * 1'000'000LL, 7 * 3600});
  }
  // Returns void because ASSERT_TRUE needs it. A failed load leaves this helper early but does not
  // stop the test that called it.
  void LoadMenu() {
    ASSERT_TRUE(eng().LoadSceneNow("GameMenu"));
    Frames(90);  // the loading doors open
  }
  // The two frames let the board start and lay itself out before a test reads or taps it. The
  // result is handed on unchecked, so callers assert it where a missing board is possible.
  GameObject* Open(const char* board) {
    GameObject* b = Board_UIs::Instance()->OpenAndReturnBoard(board);
    Frames(2);
    return b;
  }
  // Searches depth first, the root included, and gives up on a branch as soon as its object is
  // inactive. A null result therefore means "not visible" as well as "not there", which is how the
  // tests check that a tab is hidden.
  static GameObject* FindIn(GameObject* root, const std::string& name) {
    if (!root->activeInHierarchy()) return nullptr;
    if (root->name() == name) return root;
    for (engine::Transform* c : root->transform().children())
      if (GameObject* hit = FindIn(c->gameObject(), name)) return hit;
    return nullptr;
  }
  // Compares the whole recorded line, so an event with another videoID, or with one more string
  // parameter, is not counted.
  int VideoEvents() const {
    return static_cast<int>(std::count(analytics->events.begin(), analytics->events.end(),
                                       std::string("watch_video_reward videoID=quest")));
  }
  std::shared_ptr<RecordingAnalytics> analytics;
  std::shared_ptr<engine::AdMediationStandIn> ads;
};

// ---------------------------------------------------------------- daily gift

std::vector<int> ShownDays(GameObject* board) {
  std::vector<int> days;
  for (auto* item : board->GetComponentsInChildren<DailyGiftItem>())
    if (item->gameObject()->activeInHierarchy()) days.push_back(item->day());
  std::sort(days.begin(), days.end());
  return days;
}

TEST_F(MenuRewardsTest, TheDailyGiftsPagesAndDaysFromATableOfSaves) {
  struct Case {
    const char* name;
    int dayClaim;
    int first;       // the first day shown (seven in a row)
    bool due;        // the claim time has passed
    int gold, gems;  // what a tap on the day to claim grants
  };
  // The week shown starts at (day - 1) / 7 * 7 + 1 in whole numbers: day 23 gives 22 / 7 = 3, then
  // 3 * 7 + 1 = 22, while day 7 gives 0 and stays on the page that starts at 1.
  const Case cases[] = {
      {"a new player claims day 1", 1, 1, true, 500, 0},
      {"day 7 on the first page", 7, 1, true, 0, 50},
      {"day 8 turns to the repeating page", 8, 8, true, 1000, 0},
      {"day 15 shows the gifts of day 8", 15, 15, true, 1000, 0},
      {"day 23, fourth week", 23, 22, true, 0, 20},
      {"waiting: nothing is claimable", 9, 8, false, 0, 0},
  };
  // One menu serves all the rows. The saves are rewritten before the board is opened and the board
  // is closed at the end of a row, so the board has to read them anew on opening.
  LoadMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameDatas::Gold(0);
    GameDatas::Gem(0);
    GameDatas::dayClaimDailyGift(c.dayClaim);
    // A default DateTime stands for a claim time already passed, as for a player with no stored
    // time. Three hours ahead makes the gift wait.
    GameDatas::timeTargetDailyGift(c.due ? DateTime() : DateTime::Now().AddHours(3));
    GameObject* board = Open("BoardDailyGift");
    ASSERT_NE(board, nullptr);
    std::vector<int> week(7);
    for (int i = 0; i < 7; ++i) week[static_cast<std::size_t>(i)] = c.first + i;
    EXPECT_EQ(ShownDays(board), week);
    DailyGiftItem* toClaim = nullptr;
    for (auto* item : board->GetComponentsInChildren<DailyGiftItem>()) {
      if (!item->gameObject()->activeInHierarchy()) continue;
      // Received covers the days before the one to claim: with dayClaim 9 on the page of 8 to 14,
      // day 8 alone is marked. The claimable mark needs both the right day and a passed time.
      EXPECT_EQ(item->receivedObj->activeSelf(), item->day() < c.dayClaim) << item->day();
      EXPECT_EQ(item->claimableObj->activeSelf(), c.due && item->day() == c.dayClaim) << item->day();
      EXPECT_EQ(item->dayText->text(), "Day " + std::to_string(item->day()));
      if (item->day() == c.dayClaim) toClaim = item;
    }
    ASSERT_NE(toClaim, nullptr);
    // The tap is made in the waiting row too, where gold, gems and the day must stay as they were.
    gametest::Tap(*this, toClaim->gameObject());
    EXPECT_EQ(GameDatas::Gold(), c.gold);
    EXPECT_EQ(GameDatas::Gem(), c.gems);
    EXPECT_EQ(GameDatas::dayClaimDailyGift(), c.due ? c.dayClaim + 1 : c.dayClaim);
    if (c.due) {
      // The next gift is due at the coming local midnight, not 24 hours after the claim.
      EXPECT_EQ(GameDatas::timeTargetDailyGift(), DateTime::Now().Date().AddDays(1));
    }
    Board_UIs::Instance()->CloseBoard();
  }
}

TEST_F(MenuRewardsTest, DaySevenAtMidnightAndAMissedWeekLoseNothing) {
  // One minute to midnight, so the next gift's countdown has a short, exact value. Frames do not
  // move the wall clock, which is why the label still reads a full minute after the menu has
  // loaded and the tap is done.
  At(0, 23, 59);
  GameDatas::dayClaimDailyGift(7);
  LoadMenu();
  GameObject* board = Open("BoardDailyGift");
  DailyGiftItem* seven = nullptr;
  for (auto* item : board->GetComponentsInChildren<DailyGiftItem>())
    if (item->gameObject()->activeInHierarchy() && item->day() == 7) seven = item;
  ASSERT_NE(seven, nullptr);
  gametest::Tap(*this, seven->gameObject());
  EXPECT_EQ(ShownDays(board), (std::vector<int>{8, 9, 10, 11, 12, 13, 14})) << "the repeating page at once";
  auto* timer = FindIn(board, "Timer");
  ASSERT_NE(timer, nullptr) << "the countdown runs while the next day waits";
  EXPECT_EQ(timer->GetComponentInChildren<engine::ui::Label>()->text(), "Next gift in: 00:01:00");
  // Looked up again after the claim, because day 8 lies on the page that the claim of day 7 has
  // just turned to.
  DailyGiftItem* eight = nullptr;
  for (auto* item : board->GetComponentsInChildren<DailyGiftItem>())
    if (item->gameObject()->activeInHierarchy() && item->day() == 8) eight = item;
  ASSERT_NE(eight, nullptr);
  EXPECT_FALSE(eight->canClaim());
  gametest::Tap(*this, eight->gameObject());
  EXPECT_EQ(GameDatas::dayClaimDailyGift(), 8) << "not before midnight";
  // A week away: the day to claim waits where it was.
  At(8, 10, 0);
  EXPECT_TRUE(eight->canClaim());
  EXPECT_EQ(GameDatas::dayClaimDailyGift(), 8);
  // The gold is compared with its value before the tap, since the claim of day 7 and the starting
  // saves are not reset here. The 1000 is the day 8 gift from the table above.
  const int gold = GameDatas::Gold();
  gametest::Tap(*this, eight->gameObject());
  EXPECT_EQ(GameDatas::Gold(), gold + 1000);
  EXPECT_EQ(GameDatas::dayClaimDailyGift(), 9);
}

// ---------------------------------------------------------------- quests

TEST_F(MenuRewardsTest, TheQuestBoardTurnsToTheFirstClaimableTabAndListsClaimableFirst) {
  // 2500 kills lie between the two targets, so one battle quest can be claimed and the other shows
  // partial progress.
  QuestValue::countKillEnemies(2500);  // the battle tab's 2000-kill quest, not its 10,000 one
  // Nothing claimable in the daily tab: what is reached there is claimed both ways.
  for (const auto& q : ResourcesData::GetQuestDatas())
    if (q->questType == QuestType::daily && q->current() >= q->max) {
      // Both flags are needed: a quest claimed once still offers its video claim.
      q->claimed(true);
      q->claimedByAds(true);
    }
  LoadMenu();
  GameObject* board = Open("BoardQuest");
  ASSERT_NE(board, nullptr);
  // FindIn passes over inactive objects, so these two checks tell which tab is showing, not merely
  // that both exist.
  EXPECT_TRUE(FindIn(board, "Battle")) << "the first tab with a quest to claim";
  EXPECT_FALSE(FindIn(board, "Daily"));
  auto* battle = FindIn(board, "Battle")->GetComponent<QuestGenerator>();
  ASSERT_FALSE(battle->questItems.empty());
  QuestItem* top = battle->questItems.front();
  EXPECT_EQ(top->questData->name, "QuestKillEnemies2000") << "claimable first";
  EXPECT_EQ(top->progressText->text(), "2000/2000") << "capped at the target";
  EXPECT_FLOAT_EQ(top->progress->value(), 1.0f);
  EXPECT_TRUE(top->buttonClaim->activeSelf());
  EXPECT_FALSE(top->buttonClaimByAds->activeSelf());
  // With the first row checked above, this shows that no other row offers a plain claim, whatever
  // the order of the rest.
  for (std::size_t i = 1; i < battle->questItems.size(); ++i) {
    EXPECT_FALSE(battle->questItems[i]->buttonClaim->activeSelf()) << battle->questItems[i]->questData->name;
    if (battle->questItems[i]->questData->name == "QuestKillEnemies10000") {
      EXPECT_EQ(battle->questItems[i]->progressText->text(), "2500/10000");
    }
  }
  // The claim grants once; the row turns to its video claim.
  const int gems = GameDatas::Gem();
  gametest::Tap(*this, top->buttonClaim.get());
  EXPECT_EQ(GameDatas::Gem(), gems + 30);
  EXPECT_TRUE(top->questData->claimed());
  EXPECT_FALSE(top->buttonClaim->activeSelf());
  EXPECT_TRUE(top->buttonClaimByAds->activeSelf());
  // Called directly because the button is now hidden and a tap could not reach it. The guard
  // against a double grant must sit in Claim itself, not in the button.
  top->Claim();
  EXPECT_EQ(GameDatas::Gem(), gems + 30) << "a second claim grants nothing";
  // Other tabs show on their buttons; the daily tab's countdown reads to midnight.
  gametest::Tap(*this, FindIn(board, "ButtonTabDaily"));
  EXPECT_TRUE(FindIn(board, "Daily"));
  // 10:14:30 before midnight puts the fixture's starting clock at 13:45:30 local time. A change to
  // that start changes this text.
  EXPECT_EQ(FindIn(board, "QuestTimer")->GetComponent<engine::ui::Label>()->text(), "Reset after: 10:14:30");
}

// Walks the same quest through four combinations of fill, network and remove-ads. A row wipes the
// saves, sets the services, loads the menu again and then compares gold, the claimed flag, the
// analytics line and the row's visibility.
TEST_F(MenuRewardsTest, AVideoClaimGrantsAndLogsOnlyWhenTheRewardArrives) {
  struct Case {
    const char* name;
    bool removeAds, online;
    double fill;
    bool granted;
  };
  const Case cases[] = {
      {"no video filled: nothing", false, true, 0.0, false},
      {"offline: nothing", false, false, 1.0, false},
      {"a watched video", false, true, 1.0, true},
      {"remove-ads owned: at once", true, true, 1.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Has to come before the row's own state is written, because the remove-ads flag and the
    // quest's claim live in the saves that this clears.
    SavePrefs::DeleteAll();
    analytics->events.clear();
    ads->SetFillRate(c.fill);
    GameDatas::RemoveAdsForever(c.removeAds);
    ServiceManager::Device().SetInternetReachable(c.online);
    QuestData* login = nullptr;
    for (const auto& q : ResourcesData::GetQuestDatas())
      if (q->name == "QuestLogin") login = q.get();
    ASSERT_NE(login, nullptr);
    // The plain claim is marked as taken so that the row shows its video button. The pointer is
    // borrowed from the quest data and kept across the scene load, then used to find the matching
    // row.
    login->claimed(true);
    LoadMenu();
    Frames(60);  // the advert loads
    GameObject* board = Open("BoardQuest");
    QuestItem* row = nullptr;
    for (auto* item : board->GetComponentsInChildren<QuestItem>())
      if (item->questData == login) row = item;
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->buttonClaimByAds->activeSelf());
    const int gold = GameDatas::Gold();
    gametest::Tap(*this, row->buttonClaimByAds.get());
    // With remove-ads the reward comes without a video, so two frames are enough. The other rows
    // wait the full time, even those expecting nothing, so that a late reward would be noticed.
    Frames(c.removeAds ? 2 : 400);  // the countdown and the video
    EXPECT_EQ(GameDatas::Gold(), c.granted ? gold + 300 : gold);
    EXPECT_EQ(login->claimedByAds(), c.granted);
    EXPECT_EQ(VideoEvents(), c.granted ? 1 : 0) << "logged with the reward, not with the request";
    EXPECT_EQ(row->gameObject()->activeSelf(), !c.granted) << "a quest claimed both ways hides its row";
    if (c.granted) {
      // The row is hidden by now, so the method is called in place of a tap. The same wait
      // follows, to catch a second grant that arrives late.
      row->ClaimByAds();
      Frames(c.removeAds ? 2 : 400);
      EXPECT_EQ(GameDatas::Gold(), gold + 300) << "once";
    }
  }
}

// ---------------------------------------------------------------- idle rewards

TEST_F(MenuRewardsTest, IdleRewardsAccrueUpToTheCapFromATableOfSpans) {
  struct Case {
    const char* name;
    int level;
    bool stored;   // a start is stored
    double since;  // seconds since it
    int gold;      // the 50-gold pack's count
    bool claims;
  };
  // The cap is level + 1 hours and a pack is earned every 120 seconds. An hour gives 50 * 3600 /
  // 120 = 1500, two seconds round down to 0, and twelve hours at level 9 stop at ten: 50 * 36000 /
  // 120 = 15000.
  const Case cases[] = {
      {"never claimed: the full cap", 1, false, 0, 3000, true},
      {"two seconds: nothing earned yet", 1, true, 2, 0, false},
      {"an hour", 1, true, 3600, 1500, true},
      {"three hours at level 1: two", 1, true, 3 * 3600, 3000, true},
      {"ten hours at level 9", 9, true, 12 * 3600, 15000, true},
      {"the clock set back a day", 1, true, -86400, 0, false},
  };
  LoadMenu();
  auto* board = Open("BoardRewardsOvertime")->GetComponent<BoardRewardsOvertime>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameDatas::Gold(0);
    GameDatas::levelRewardOvertime(c.level);
    // A negative span puts the start in the future, as after the player sets the clock back. The
    // accumulated time must then be zero and not negative.
    const DateTime start = DateTime::Now().AddSeconds(-c.since);
    GameDatas::timeRewardOvertime(c.stored ? start : DateTime());
    EXPECT_GE(BoardRewardsOvertime::timeAccumulate(), TimeSpan::Zero());
    auto gifts = board->GetGifts();
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[0]->count, c.gold);
    // The label is redrawn at intervals and not on every change of the saves, so it needs these
    // frames. The gifts above are computed on request and do not.
    Frames(70);  // the board's refresh
    const std::string text = FindIn(board->gameObject(), "Time")->GetComponent<engine::ui::Label>()->text();
    // A minus sign would mean that a negative time reached the label. The part after the slash is
    // the cap, "/2h" at level 1.
    EXPECT_EQ(text.find('-'), std::string::npos) << text;
    EXPECT_NE(text.find("/" + std::to_string(c.level + 1) + "h"), std::string::npos) << text;
    board->Claim();
    EXPECT_EQ(GameDatas::Gold(), c.gold);
    // A claim that grants something restarts the count from now. An empty claim leaves the start
    // alone, so a player who taps after two seconds does not lose them.
    EXPECT_EQ(GameDatas::timeRewardOvertime(), c.claims ? DateTime::Now() : (c.stored ? start : DateTime()));
  }
}

TEST_F(MenuRewardsTest, AHugePackCountsInSixtyFourBits) {
  struct Case {
    std::int32_t pack;
    std::int64_t seconds;
    std::int32_t expected;
  };
  // 59653 * 36000 = 2147508000 is just above the 32-bit limit of 2147483647, while 59652 would
  // still fit. Divided by 120 it gives 17895900, so only the product needs the wider type. The
  // largest pack exceeds the limit even after the division and is held at it, and negative seconds
  // earn nothing.
  const Case cases[] = {
      {50, 36000, 15000},
      {59653, 36000, 17895900},  // the 32-bit product would have overflowed
      {1000000, 36000, 300000000},
      {2147483647, 36000, 2147483647},  // beyond the counts' range: the top
      {50, -5, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(BoardRewardsOvertime::Earned(c.pack, c.seconds), c.expected) << c.pack;
}

TEST_F(MenuRewardsTest, TheCapRisesForGemsOneLevelAtATimeOrToTheTopByPurchase) {
  LoadMenu();
  auto* popup = Popup_UIs::OpenPopup<PopupUpgradeRewardsOvertime>("PopupUpgradeRewardsOvertime");
  ASSERT_NE(popup, nullptr);
  Frames(2);
  // Covers the three steps below, 50 + 250 + 1450 = 1750, so no step fails for lack of gems.
  GameDatas::Gem(5000);
  struct Step {
    int level;
    int price;
  };
  // The price grows by 200 a level from 50: at level 8 it is 50 + 7 * 200 = 1450. The step from 8
  // must stay last, because it leaves the level at 9, the top, which the checks after the loop
  // rely on.
  for (Step s : {Step{1, 50}, Step{2, 250}, Step{8, 1450}}) {
    GameDatas::levelRewardOvertime(s.level);
    EXPECT_EQ(PopupUpgradeRewardsOvertime::gemUpgrade(), s.price);
    const int gems = GameDatas::Gem();
    popup->Upgrade();
    EXPECT_EQ(GameDatas::levelRewardOvertime(), s.level + 1);
    EXPECT_EQ(GameDatas::Gem(), gems - s.price);
  }
  EXPECT_EQ(popup->nextTimeText->text(), "Max");
  EXPECT_FALSE(popup->buttonsUpgrade->activeSelf());
  EXPECT_TRUE(popup->maxObj->activeSelf());
  const int gems = GameDatas::Gem();
  popup->Upgrade();
  EXPECT_EQ(GameDatas::levelRewardOvertime(), 9) << "no level past the top";
  EXPECT_EQ(GameDatas::Gem(), gems);
  // No frame runs between this write and the reads, so the popup's texts must follow the saved
  // level at once. Level 3 stands for a cap of 4 hours and the next level for 5.
  GameDatas::levelRewardOvertime(3);
  EXPECT_EQ(popup->currentTimeText->text(), "4h");
  EXPECT_EQ(popup->nextTimeText->text(), "5h");
  // Level 3 costs 50 + 2 * 200 = 450 gems, far more than 10. The purchase that follows takes the
  // level from 3 to 9 in spite of this, as it is paid through the store.
  GameDatas::Gem(10);
  popup->Upgrade();
  EXPECT_EQ(GameDatas::levelRewardOvertime(), 3) << "too few gems change nothing";
  popup->UpgradeMax();
  Frames(10);  // the store's answer
  EXPECT_EQ(GameDatas::levelRewardOvertime(), 9);
}

// ---------------------------------------------------------------- language

TEST_F(MenuRewardsTest, ChoosingALanguageSavesItAndRedrawsEveryView) {
  LoadMenu();
  GameObject* settings = Open("BoardSettings");
  ASSERT_NE(settings, nullptr);
  gametest::Tap(*this, FindIn(settings, "ButtonLanguage"));
  GameObject* board = Board_UIs::Instance()->GetBoard("BoardLanguage");
  ASSERT_TRUE(board && board->activeInHierarchy());
  std::vector<LanguageItem*> items = board->GetComponentsInChildren<LanguageItem>();
  ASSERT_EQ(items.size(), 2u);
  // The list has two entries in no promised order, so the Vietnamese one is picked by its
  // language.
  LanguageItem* vietnamese = items[0]->language == "Vietnamese" ? items[0] : items[1];
  EXPECT_EQ(vietnamese->title->text(), "Tiếng Việt") << "each names itself in its own language";
  EXPECT_EQ(vietnamese->image->index(), 0);
  // The text is copied out as a string, because choosing a language loads the scene again and its
  // labels go with it. The search starts at the menu's parent, since the tab buttons lie outside
  // the menu object itself.
  const std::string shopBefore =
      FindIn(Menu::Instance()->gameObject()->transform().parent()->gameObject(), "ButtonTabShop")
          ->GetComponentInChildren<engine::ui::Label>()
          ->text();
  EXPECT_EQ(shopBefore, language::LanguageManager::GetText("menu_tab_shop", "English"));
  gametest::Tap(*this, vietnamese->gameObject());
  EXPECT_EQ(SavePrefs::GetString("Language"), "Vietnamese");
  EXPECT_EQ(vietnamese->image->index(), 1) << "marked at once";
  // After these frames the board, the items and the old canvas belong to the scene that was
  // replaced. What follows starts again from Menu::Instance() and keeps none of the earlier
  // pointers.
  Frames(150);  // the scene loads again
  ASSERT_NE(Menu::Instance(), nullptr);
  GameObject* canvas = Menu::Instance()->gameObject()->transform().parent()->gameObject();
  EXPECT_EQ(FindIn(canvas, "ButtonTabShop")->GetComponentInChildren<engine::ui::Label>()->text(),
            language::LanguageManager::GetText("menu_tab_shop", "Vietnamese"));
  GameObject* quests = Open("BoardQuest");
  EXPECT_EQ(FindIn(quests, "Title")->GetComponent<engine::ui::Label>()->text(), "<b>Nhiệm vụ</b>");
}

// ---------------------------------------------------------------- sprites

TEST_F(MenuRewardsTest, EverySpriteTheRewardBoardsShowIsInTheLibrary) {
  LoadMenu();
  Open("BoardQuest");  // its first tab builds its rows
  std::vector<GameObject*> roots;
  // These boards are fetched without being opened, so much of what they hold is inactive. The
  // searches below pass true to include it.
  for (const char* name : {"BoardQuest", "BoardDailyGift", "BoardRewardsOvertime", "BoardLanguage"})
    roots.push_back(Board_UIs::Instance()->GetBoard(name));
  roots.push_back(Popup_UIs::Instance()->transform()->Find("PopupUpgradeRewardsOvertime")->gameObject());
  roots.push_back(Menu::Instance()->GetTab(2)->transform().Find("RewardButtons")->gameObject());
  std::vector<std::string> names;
  for (GameObject* root : roots) {
    ASSERT_NE(root, nullptr);
    for (auto* image : root->GetComponentsInChildren<engine::ui::Image>(true)) {
      // No sprite is a plain colour (backdrops); a name the library lacks draws its placeholder.
      const engine::Sprite* sprite = image->sprite();
      EXPECT_FALSE(sprite && sprite->placeholder) << root->name() << ": " << image->gameObject()->name();
    }
    for (auto* tab : root->GetComponentsInChildren<ButtonTab>(true))
      names.insert(names.end(), tab->sprites.begin(), tab->sprites.end());
    for (auto* item : root->GetComponentsInChildren<LanguageItem>(true))
      names.insert(names.end(), item->image->sprs.begin(), item->image->sprs.end());
  }
  // Without this the loop over the names would pass with nothing to check.
  ASSERT_FALSE(names.empty());
  for (const std::string& n : names) EXPECT_TRUE(engine::SpriteLibrary::Instance().Has(n)) << n;
}

}  // namespace
