// The quests: progress by kind, claims, the lazy daily reset against the
// local clock, the baselines that keep shared counters apart, the shipped
// records and their place in the cloud backup.
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Datas/Equipments/EquipmentDatabase.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/QuestValue.h"
#include "Scripts/Datas/Quests/Quest3StarStageData.h"
#include "Scripts/Datas/Quests/QuestOwnEquipmentData.h"
#include "Scripts/Datas/Quests/QuestReachLevelHeroData.h"
#include "Scripts/Others/Backup/BackupStruct.h"
#include "Scripts/SavePrefs/SavePrefs.h"
#include "Scripts/SavePrefs/Variables/JsonParse.h"
#include "game/Datas/ContentTestSupport.h"

namespace {

// Local midnight that starts the fixture's day (2024-05-01 at UTC+7).
constexpr std::int64_t kDayStartUnix = 1714496400LL;
// Seconds ahead of UTC, 25200. At and Midnight both use it, so the clock and the expected reset
// targets share one local day.
constexpr std::int32_t kOffset = 7 * 3600;

// Checks quests against a clock the tests set by hand. A quest reads its progress from shared
// counters in QuestValue, and its claims and reset target are saved per quest. CheckQuest must run
// once to arm the target and again after that time to reset. A reset stores the counter's value as
// a baseline and leaves the counter alone, so quests sharing it stay independent. Most tests
// therefore follow one order: check, change counters, move the clock, check again.
class QuestDataTest : public contenttest::ContentTest {
 public:
  // The local clock at `day` days after the fixture's day, at h:m:s.
  void At(int day, int h, int m = 0, int s = 0) {
    // At(0, 13, 45) adds 13 x 3600 + 45 x 60 = 49500 seconds to the day's start. The sum is in
    // seconds and the clock takes microseconds.
    const std::int64_t unix = kDayStartUnix + day * 86400LL + h * 3600LL + m * 60LL + s;
    wallClock_->Set({unix * 1'000'000LL, kOffset});
  }
  // The expected reset target for a day, and negative days are allowed for targets in the past.
  static DateTime Midnight(int day) {
    return DateTime::FromUnixMicros((kDayStartUnix + day * 86400LL) * 1'000'000LL, DateTimeKind::Local, kOffset);
  }
  // Kind picks the class of the quest. Type and name together form its save keys, as in
  // DateTimeTargetdailyKill, so two quests with the same name but different types keep separate
  // state.
  static std::unique_ptr<QuestData> Make(const char* kind, QuestType type, const char* name, int max) {
    auto quest = QuestData::Create(kind);
    quest->questType = type;
    quest->name = name;
    quest->max = max;
    return quest;
  }
};

TEST_F(QuestDataTest, TheDailyResetFromATableOfStoredTargets) {
  struct Case {
    const char* name;
    const char* stored;  // the saved text; nullptr for none
    bool resets;
    DateTime target;     // the target afterwards
  };
  // The table holds plain pointers into these strings, so they have to live as long as it does.
  const std::string threeDaysBack = JsonParse::ToJson(Midnight(-2));
  // 13 x 60 + 45 minutes after midnight is exactly the time the clock is set to below. A target is
  // passed only when now is later than it.
  const std::string now = JsonParse::ToJson(Midnight(0).AddMinutes(13 * 60 + 45));
  const std::string later = JsonParse::ToJson(Midnight(2));
  const Case cases[] = {
      {"no target: armed at the coming midnight, no reset", nullptr, false, Midnight(1)},
      {"three days back: one reset, counted from now", threeDaysBack.c_str(), true, Midnight(1)},
      {"clock set back: the target lies ahead, no reset", later.c_str(), false, Midnight(2)},
      {"a target that is no date resets", "\"yesterday\"", true, Midnight(1)},
      {"a target equal to now has not passed", now.c_str(), false, Midnight(0).AddMinutes(13 * 60 + 45)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts from an empty store, or the target armed by the row before would decide the
    // outcome.
    SavePrefs::DeleteAll();
    At(0, 13, 45);
    auto quest = Make("QuestKillEnemiesData", QuestType::daily, "Kill", 5);
    if (c.stored) SavePrefs::SetString("DateTimeTargetdailyKill", c.stored);
    // Gives the quest progress and both claims before the check, so a reset has something to
    // clear.
    QuestValue::countKillEnemies(9);
    quest->claimed(true);
    quest->claimedByAds(true);
    quest->CheckQuest();
    EXPECT_EQ(quest->claimed(), !c.resets);
    EXPECT_EQ(quest->claimedByAds(), !c.resets);
    // After a reset the baseline is 9, and 9 - 9 = 0. Without one the quest still reads the full
    // counter.
    EXPECT_EQ(quest->current(), c.resets ? 0 : 9);
    EXPECT_EQ(quest->dateTimeTarget(), c.target);
    EXPECT_EQ(QuestValue::countKillEnemies(), 9) << "the shared counter is never written by a reset";
  }
}

TEST_F(QuestDataTest, OnlyDailyQuestsResetAndAMissedWeekResetsOnce) {
  // One second before midnight is the latest moment at which the day must still count as the same.
  At(0, 23, 59, 59);
  auto daily = Make("QuestWinStageData", QuestType::daily, "Win", 1);
  auto battle = Make("QuestWinStageData", QuestType::battle, "Win", 1);
  QuestValue::countStageWin(1);
  daily->claimed(true);
  battle->claimed(true);
  daily->CheckQuest();  // arms tomorrow
  At(0, 23, 59, 59);
  daily->CheckQuest();
  EXPECT_TRUE(daily->claimed()) << "still the same day";
  // The target was the midnight of day 1, so several days were missed.
  At(7, 10, 0);
  daily->CheckQuest();
  battle->CheckQuest();
  EXPECT_FALSE(daily->claimed());
  EXPECT_TRUE(battle->claimed()) << "a battle quest never returns";
  // The new target is the midnight after now. Moving the old target on by one day would give day
  // 2, already past, and each further check would reset again.
  EXPECT_EQ(daily->dateTimeTarget(), Midnight(8));
  daily->claimed(true);
  // Runs at the same moment as the reset, so a second reset here would clear the new claim.
  daily->CheckQuest();
  EXPECT_TRUE(daily->claimed()) << "the week was reset once, from now";
}

// Two daily kill quests and a battle kill quest read one counter. Each
// daily quest starts afresh from its own reset; the battle quest keeps its
// progress.
TEST_F(QuestDataTest, ADailyResetLeavesTheProgressOfQuestsSharingItsCounter) {
  auto daily50 = Make("QuestKillEnemiesData", QuestType::daily, "Kill50", 50);
  auto daily100 = Make("QuestKillEnemiesData", QuestType::daily, "Kill100", 100);
  auto battle = Make("QuestKillEnemiesData", QuestType::battle, "Kill200", 200);
  // Arms the daily targets on day 0. Without this the check on day 1 would find no target and
  // would only arm one, with no reset.
  for (auto* q : {daily50.get(), daily100.get(), battle.get()}) q->CheckQuest();
  QuestValue::countKillEnemies(120);
  struct Row {
    int d50, d100, battle;
  };
  auto expect = [&](Row r) {
    EXPECT_EQ(daily50->current(), r.d50);
    EXPECT_EQ(daily100->current(), r.d100);
    EXPECT_EQ(battle->current(), r.battle);
  };
  expect({120, 120, 120});
  // 120 reaches the goals of 50 and 100 but not 200.
  EXPECT_TRUE(daily50->canClaim() && daily100->canClaim() && !battle->canClaim());
  At(1, 9, 0);
  // Stores 120 as the baseline of this quest alone.
  daily50->CheckQuest();
  expect({0, 120, 120});  // the other daily quest resets at its own check
  daily100->CheckQuest();
  expect({0, 0, 120});
  QuestValue::countKillEnemies(150);
  // The daily quests read 150 - 120 = 30, while the battle quest has no baseline and reads 150.
  expect({30, 30, 150});
  // 150 of 200.
  EXPECT_FLOAT_EQ(battle->progress(), 0.75f);
  EXPECT_EQ(QuestValue::countKillEnemies(), 150);
}

// After a reset the progress fits the smaller of two numbers: the running streak and the wins
// since the reset. The streak alone would bring back wins from before the reset, and the wins
// alone would ignore defeats.
TEST_F(QuestDataTest, WinsInARowAfterAResetCountTheStreakSinceThen) {
  auto streak = Make("QuestWinContinuousStageData", QuestType::daily, "Row3", 3);
  // A win raises two counters, the total and the streak. Both are needed for the progress after a
  // reset.
  auto win = [] {
    QuestValue::countStageWin(QuestValue::countStageWin() + 1);
    QuestValue::countWinContinuousStage(QuestValue::countWinContinuousStage() + 1);
  };
  // A defeat clears the streak and leaves the total of wins.
  auto lose = [] { QuestValue::countWinContinuousStage(0); };
  streak->CheckQuest();
  win();
  win();
  EXPECT_EQ(streak->current(), 2) << "before its first reset the streak itself";
  At(1, 8, 0);
  streak->CheckQuest();
  // The streak is still 2, but no win has come since the reset, so the smaller number is 0.
  EXPECT_EQ(streak->current(), 0) << "the running streak starts again at the reset";
  win();
  EXPECT_EQ(streak->current(), 1);
  lose();
  EXPECT_EQ(streak->current(), 0);
  win();
  win();
  win();
  // Four wins since the reset and a streak of 3 give 3.
  EXPECT_EQ(streak->current(), 3) << "a new streak after a defeat counts whole";
  EXPECT_TRUE(streak->canClaim());
  lose();
  win();
  EXPECT_EQ(streak->current(), 1);
}

// A quest is claimed in two steps, first plainly and then once more through an ad. It stays active
// until both are done, and a plain claim of a daily quest raises the counter that the complete-all
// quest reads.
TEST_F(QuestDataTest, ClaimStatesAndTheDailyClaimsCounter) {
  auto all = Make("QuestCompleteAllData", QuestType::daily, "All2", 2);
  auto login = Make("QuestLoginData", QuestType::daily, "Login", 1);
  auto login2 = Make("QuestLoginData", QuestType::daily, "Login2", 2);
  // Same name as the daily login quest but another type, so claiming one leaves the other
  // unclaimed.
  auto general = Make("QuestLoginData", QuestType::general, "Login", 1);
  EXPECT_TRUE(login->canClaim()) << "the login counter reads 1";
  EXPECT_FALSE(login2->canClaim());
  EXPECT_TRUE(login->activate());
  login->claimed(true);
  // The setter has a side effect: claiming a daily quest adds one here.
  EXPECT_EQ(QuestValue::countCompleteAll(), 1);
  EXPECT_FALSE(login->canClaim());
  EXPECT_TRUE(login->canClaimByAds());
  EXPECT_TRUE(login->activate());
  login->claimedByAds(true);
  EXPECT_FALSE(login->canClaimByAds());
  EXPECT_FALSE(login->activate());
  general->claimed(true);
  // The counter is still 1, so neither the ad claim nor the claim of the general quest was
  // counted.
  EXPECT_EQ(QuestValue::countCompleteAll(), 1) << "only daily claims count";
  EXPECT_FALSE(all->canClaim());
  QuestValue::countCompleteAll(2);
  ASSERT_TRUE(all->canClaim());
  all->claimed(true);
  EXPECT_EQ(QuestValue::countCompleteAll(), 3) << "its own claim counts";
  login->claimed(false);
  // Taking a claim back does not lower the counter.
  EXPECT_EQ(QuestValue::countCompleteAll(), 3);
  // After the reset the login quest is claimable again; a target of 2 never.
  for (auto* q : {login.get(), login2.get()}) q->CheckQuest();
  // One second past midnight is enough to pass the target armed by the checks above.
  At(1, 0, 0, 1);
  for (auto* q : {login.get(), login2.get()}) q->CheckQuest();
  EXPECT_TRUE(login->canClaim());
  // The login progress reads 1 again right after the reset, where a kill quest would read 0. That
  // is why a goal of 1 can be claimed each day and a goal of 2 cannot be reached.
  EXPECT_EQ(login->current(), 1);
  EXPECT_FALSE(login2->canClaim());
}

TEST_F(QuestDataTest, ProgressOfEachKindAndItsText) {
  Texts({{"describe_quest_starStage", "{0} stars on stage {1}"},
         {"describe_quest_countOwnEquipment", "{0} pieces of rank {1}"},
         {"describe_quest_countReachLevelHero", "{0} heroes at level {1}"}});
  auto stars = Make("Quest3StarStageData", QuestType::battle, "QuestData12", 3);
  auto* star = static_cast<Quest3StarStageData*>(stars.get());
  // Takes the stage from the digits in the quest's name, so QuestData12 belongs to stage 12. It
  // has to run before the progress and the text are read.
  star->GetStage();
  EXPECT_EQ(star->stage, 12);
  GameDatas::SetStarStage(12, 2);
  EXPECT_EQ(stars->current(), 2);
  EXPECT_EQ(stars->describe(), "3 stars on stage <color=#00FFFFFF>12</color>");

  auto owned = Make("QuestOwnEquipmentData", QuestType::general, "Rank3", 2);
  static_cast<QuestOwnEquipmentData*>(owned.get())->rank = 3;
  const auto& kinds = ResourcesData::GetEquipmentDatabases();
  ASSERT_GE(kinds.size(), 2u);
  // Ranks 3 and 6 of this kind count, and the rank-4 item of the next kind makes three. Ranks 1
  // and 2 fall below the quest's rank.
  for (int rank : {1, 2, 3, 6}) kinds[0]->CreateEquipment(rank);
  kinds[1]->CreateEquipment(4);
  kinds[0]->UseEquipment(kinds[0]->GetEquipments().back(), 0);
  EXPECT_EQ(owned->current(), 3) << "ranks 3 to 6 of every kind, equipped or not";
  // The rank is shown as its letter, so 3 appears as A.
  EXPECT_EQ(owned->describe(), "2 pieces of rank A");

  auto levels = Make("QuestReachLevelHeroData", QuestType::heroes, "Level5", 2);
  static_cast<QuestReachLevelHeroData*>(levels.get())->level = 5;
  // Heroes in the shipped records may already meet the goal, so the test checks the increase and
  // not a fixed number.
  const int before = levels->current();
  GameDatas::SetLevelHero(HeroID::throne, 5);  // a locked hero counts
  EXPECT_EQ(levels->current(), before + 1);
  EXPECT_EQ(levels->describe(), "2 heroes at level 5");

  auto kills = Make("QuestKillEnemiesData", QuestType::battle, "Kill", 100);
  QuestValue::countKillEnemies(150);
  // 150 of 100 is held at 1.
  EXPECT_FLOAT_EQ(kills->progress(), 1.0f);
  EXPECT_TRUE(kills->canClaim());
}

TEST_F(QuestDataTest, TheShippedQuestsLoadWithUniqueNamesPerTab) {
  const auto& quests = ResourcesData::GetQuestDatas();
  ASSERT_FALSE(quests.empty());
  for (QuestType type : {QuestType::daily, QuestType::battle, QuestType::general, QuestType::heroes}) {
    int count = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& q : quests) count += q->questType == type;
    EXPECT_GT(count, 0) << ToString(type) << " has quests";
  }
  for (const auto& q : quests) {
    // Progress divides by this goal, so it must be above zero.
    EXPECT_GT(q->max, 0) << q->name;
    EXPECT_FALSE(q->giftPacks.empty()) << q->name;
    // A missing text does not fail by itself but shows up as this message, so the message is
    // searched for.
    EXPECT_EQ(q->describe().find("Have no key"), std::string::npos) << q->name;
  }
}

// Saves, wipes and restores the player's data, then compares each quest with its state before. The
// day change in between makes the daily quests store baselines, which a backup could lose without
// the claims showing it.
TEST_F(QuestDataTest, TheBackupCarriesEveryQuestStateAcrossARestore) {
  const auto& quests = ResourcesData::GetQuestDatas();
  // Arms the targets on day 0, so that the check on day 1 really resets.
  for (const auto& q : quests) q->CheckQuest();
  QuestValue::countKillEnemies(700);
  At(1, 12, 0);
  for (const auto& q : quests) q->CheckQuest();  // every daily quest resets and stores its baseline
  // Daily kill quests now read 760 - 700 = 60. If the baseline were lost in the restore, they
  // would read 760.
  QuestValue::countKillEnemies(760);
  // The first quest gets only the plain claim and the last gets both, so mixing up the two flags
  // would be noticed.
  quests.front()->claimed(true);
  quests.back()->claimed(true);
  quests.back()->claimedByAds(true);
  struct State {
    bool claimed, byAds;
    DateTime target;
    int current;
  };
  std::vector<State> before;
  // Taken after the claims, because claiming a daily quest raises the counter that other quests
  // may read.
  for (const auto& q : quests) before.push_back({q->claimed(), q->claimedByAds(), q->dateTimeTarget(), q->current()});
  BackupStruct record;
  record.LoadData();
  // Empties the store, so whatever is read afterwards can only come from the restored record.
  ASSERT_TRUE(SavePrefs::DeleteAll());
  // Goes through the JSON text as a real backup does, so a field missing from the text fails the
  // comparison below.
  ASSERT_TRUE(BackupStruct::FromJson(record.ToJson())->ForceData());
  for (std::size_t i = 0; i < quests.size(); ++i) {
    SCOPED_TRACE(quests[i]->name);
    EXPECT_EQ(quests[i]->claimed(), before[i].claimed);
    EXPECT_EQ(quests[i]->claimedByAds(), before[i].byAds);
    EXPECT_EQ(quests[i]->dateTimeTarget(), before[i].target);
    EXPECT_EQ(quests[i]->current(), before[i].current);
  }
}

}  // namespace
