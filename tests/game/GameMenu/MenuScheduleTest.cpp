// The menu's start schedule against recording stand-ins of the boards it
// opens, from a table of saved states and clock values; and the action queue
// the stage leaves for the next menu visit, across a real scene change.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <engine/scene/GameObject.h>

#include "GameMenu/Manager/GameMenu_Controller.h"
#include "GameMenu/Menu/Menu.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BoardUIs/Boards/PopupConfirm.h"
#include "Scripts/BoardUIs/Popup_UIs.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/QuestValue.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Loading/LoadingManager.h"
#include "Scripts/Others/RemoteConfigClient.h"
#include "Scripts/SavePrefs/SavePrefs.h"
#include "game/FixedRemoteConfig.h"
#include "game/GameSceneFixture.h"

using engine::GameObject;

namespace {

const std::vector<std::string> kBoards = {
    "BoardDailyGift",     "BoardSaleItem",        "BoardSaleDrone",      "BoardSaleHeroMegan", "BoardSaleHeroCelen",
    "BoardSaleHeroAutobot", "BoardSaleHeroThrone", "BoardRemoveAds",      "BoardRate",          "BoardQuest",
    "BoardArena",         "BoardTournament"};

// A board that notes each time it is shown.
struct RecordingBoard : engine::Component, IBoard {
  std::vector<std::string>* log = nullptr;
  void OnBegin() override { log->push_back(gameObject()->name()); }
  void OnClose() override {}
};

class MenuScheduleTest : public gametest::GameFixture {
 public:
  void SetUp() override {
    GameFixture::SetUp();
    BuildBoards("");
  }
  // The stand-ins of every board but `missing`.
  void BuildBoards(const std::string& missing) {
    // Null on the first call, from SetUp. On a later call the old stack goes first and a frame
    // passes, so that two Board_UIs do not exist side by side.
    if (boards) GameObject::Destroy(boards->gameObject());
    Frame();
    auto* stack = GameObject::Create("Board_UIs");
    for (const auto& name : kBoards) {
      if (name == missing) continue;
      auto* board = GameObject::Create(name, &stack->transform());
      board->AddComponent<RecordingBoard>()->log = &opened;
      // Hidden from the start, so that being shown is the schedule's doing. Board_UIs joins the
      // parent last, when its boards are already in place beneath it.
      board->SetActive(false);
    }
    boards = stack->AddComponent<Board_UIs>();
  }
  // The remote config is global and would otherwise carry this test's item offer into the next
  // one.
  void TearDown() override {
    RemoteConfigClient::Use(nullptr);
    GameFixture::TearDown();
  }
  // Replaces the whole config with this one switch, so a second call overrides the first.
  void ItemOffer(bool on) {
    RemoteConfigClient::Use(std::make_shared<gametest::FixedRemoteConfig>(
        std::map<std::string, nlohmann::json>{{"enabled_item", on}}));
  }
  // The controller starts as the scene's objects do, before the first frame.
  void RunSchedule() {
    GameObject::Create("GameMenu_Controller")->AddComponent<GameMenu_Controller>();
    Frame();
  }
  // The end of the stack is the board on top. An empty string means that nothing is open.
  std::string Top() const {
    return boards->stack().empty() ? std::string() : boards->stack().back()->name();
  }
  std::vector<std::string> opened;
  Board_UIs* boards = nullptr;
};

using Boards = std::vector<std::string>;

TEST_F(MenuScheduleTest, TheFirstVisitsOfAPlayerFromATableOfSaves) {
  struct Case {
    const char* name;
    int stage;
    bool itemOffer;
    GameMode mode;
    Boards expected;  // in the order of opening: the last one is on top
  };
  // The conditions add up with the stage: the gift from 2, the offers from 3, remove-ads from 6.
  // The two online rows stay at stage 1, where nothing else is due, so the mode's own board stands
  // alone. The quest board is absent because a fresh player has one claimable quest and it takes
  // two.
  const Case cases[] = {
      {"a new player only arms the rate request", 1, true, GameMode::normal, {}},
      {"stage 2 adds the daily gift", 2, true, GameMode::normal, {"BoardDailyGift"}},
      {"stage 3: the offers begin, Megan first", 3, true, GameMode::normal,
       {"BoardDailyGift", "BoardSaleItem", "BoardSaleDrone", "BoardSaleHeroMegan"}},
      {"without the remote switch no item offer", 3, false, GameMode::normal,
       {"BoardDailyGift", "BoardSaleDrone", "BoardSaleHeroMegan"}},
      {"remove-ads from stage 6", 6, false, GameMode::normal,
       {"BoardDailyGift", "BoardSaleDrone", "BoardSaleHeroMegan", "BoardRemoveAds"}},
      {"back from the arena", 1, false, GameMode::arena, {"BoardArena"}},
      {"back from the tournament", 1, false, GameMode::tournament, {"BoardTournament"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Makes every row a first visit: no stored times, no counts, no heroes. The stage and the mode
    // are written after it.
    SavePrefs::DeleteAll();
    opened.clear();
    boards->CloseBoard();
    ItemOffer(c.itemOffer);
    GameDatas::StageCurrent(c.stage);
    GameSetup::gameMode = c.mode;
    RunSchedule();
    EXPECT_EQ(opened, c.expected);
    EXPECT_EQ(Top(), c.expected.empty() ? "" : c.expected.back()) << "the last opened shows first";
    EXPECT_EQ(GameSetup::gameMode, c.mode) << "the online mode is left as it was";
    // The rate request is armed, not shown, on the first visit.
    EXPECT_EQ(GameDatas::GetTimePopBoard(BoardID::rate), DateTime::Now().AddMinutes(30));
    EXPECT_EQ(GameDatas::GetCountPopBoard(BoardID::rate), 1);
  }
}

// A board is due when its stored time lies before now, so one that equals now still waits. The
// times are set one second either side of now to pin this down.
TEST_F(MenuScheduleTest, TimesAreStrictAndEachPopSavesItsNextTime) {
  GameDatas::StageCurrent(3);
  ItemOffer(true);
  const DateTime now = DateTime::Now();
  GameDatas::timeTargetDailyGift(now);                               // equal: not passed
  GameDatas::SetTimePopBoard(BoardID::saleItem, now.AddSeconds(-1));  // passed
  GameDatas::SetTimePopBoard(BoardID::saleDrone, now);               // equal: not passed
  // Megan has been shown fewer than four times, so the hero turn is hers even though her time has
  // not come. Celen has no stored time and would be due, yet is not opened in her place.
  GameDatas::SetTimePopBoard(BoardID::saleHeroMegan, now.AddSeconds(1));
  GameDatas::SetTimePopBoard(BoardID::rate, now.AddSeconds(-1));
  RunSchedule();
  EXPECT_EQ(opened, (Boards{"BoardSaleItem", "BoardRate"})) << "Megan is due but waits, and nothing else is tried";
  EXPECT_EQ(GameDatas::GetTimePopBoard(BoardID::saleItem), now.AddHours(4));
  EXPECT_EQ(GameDatas::GetCountPopBoard(BoardID::saleItem), 0) << "the item offer counts nothing";
  EXPECT_EQ(GameDatas::GetTimePopBoard(BoardID::saleDrone), now);
  EXPECT_EQ(GameDatas::GetTimePopBoard(BoardID::rate), now.AddMinutes(30));
  // The next visit, half an hour and a second later: the rate request again.
  opened.clear();
  // The rate request was put off by 30 minutes, or 1800 seconds, and the comparison is strict, so
  // it takes one second more.
  wallClock_->AdvanceSeconds(1801);
  RunSchedule();
  // Looks for the one board and not the whole list, because the gift, the drone and Megan have
  // also come due in the meantime.
  EXPECT_NE(std::find(opened.begin(), opened.end(), "BoardRate"), opened.end());
  EXPECT_EQ(GameDatas::GetCountPopBoard(BoardID::rate), 2);
}

TEST_F(MenuScheduleTest, OneHeroOfferAtMostInItsOrder) {
  struct Case {
    const char* name;
    int meganPops;
    bool celenDue;
    bool autobotOwned;
    bool autobotDue;
    Boards expected;
    bool throneOwned = false;
  };
  // Read in order: Megan below four shows, then Celen if due, then Autobot if due and not owned,
  // then Throne unless owned. The first row has Celen and Autobot due as well and still opens
  // Megan alone.
  const Case cases[] = {
      {"Megan while shown fewer than four times", 3, true, false, true, {"BoardSaleHeroMegan"}},
      {"then Celen", 4, true, false, true, {"BoardSaleHeroCelen"}},
      {"then Autobot", 4, false, false, true, {"BoardSaleHeroAutobot"}},
      {"an owned Autobot leaves the turn to Throne", 4, false, true, true, {"BoardSaleHeroThrone"}},
      {"Throne when Autobot waits", 4, false, false, false, {"BoardSaleHeroThrone"}},
      {"both owned: no hero offer", 4, false, true, true, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SavePrefs::DeleteAll();
    opened.clear();
    boards->CloseBoard();
    // Stage 5 is high enough for the hero offers and still below the 6 at which remove-ads would
    // join the list.
    GameDatas::StageCurrent(5);
    const DateTime now = DateTime::Now();
    // Only the hero offers are due.
    GameDatas::timeTargetDailyGift(now.AddDays(1));
    GameDatas::ActivateBoard(BoardID::saleDrone, false);
    GameDatas::SetTimePopBoard(BoardID::rate, now.AddDays(1));
    for (const auto& quest : ResourcesData::GetQuestDatas()) quest->claimed(true);  // no quest waits
    GameDatas::SetCountPopBoard(BoardID::saleHeroMegan, c.meganPops);
    GameDatas::SetTimePopBoard(BoardID::saleHeroCelen, c.celenDue ? now.AddSeconds(-1) : now.AddHours(1));
    if (c.autobotOwned) GameDatas::UnlockHero(HeroID::autobot);
    if (c.throneOwned) GameDatas::UnlockHero(HeroID::throne);
    // A default DateTime counts as passed, so the offer is due. Throne has no time set in any row
    // and is due in the same way.
    GameDatas::SetTimePopBoard(BoardID::saleHeroAutobot, c.autobotDue ? DateTime() : now.AddHours(1));
    RunSchedule();
    EXPECT_EQ(opened, c.expected);
    if (!c.expected.empty()) {
      // Maps the board's name back to the id its times are saved under; whatever is not one of the
      // first three is taken as Throne.
      const BoardID id = c.expected[0] == "BoardSaleHeroMegan"  ? BoardID::saleHeroMegan
                         : c.expected[0] == "BoardSaleHeroCelen" ? BoardID::saleHeroCelen
                         : c.expected[0] == "BoardSaleHeroAutobot" ? BoardID::saleHeroAutobot
                                                                   : BoardID::saleHeroThrone;
      EXPECT_EQ(GameDatas::GetTimePopBoard(id), now.AddHours(1));
      // Megan's count starts from the row's value, so 3 becomes 4 and the next visit passes to
      // Celen. The others start from wiped saves and reach 1.
      EXPECT_EQ(GameDatas::GetCountPopBoard(id), id == BoardID::saleHeroMegan ? c.meganPops + 1 : 1);
    }
  }
}

TEST_F(MenuScheduleTest, ABoardTheSceneLacksIsSkippedAndItsTimesStillSaved) {
  // Replaces the full set from SetUp with one that has a gap in the middle of the order, so the
  // test also shows that the boards after the gap still open.
  BuildBoards("BoardSaleDrone");
  GameDatas::StageCurrent(3);
  ItemOffer(false);
  RunSchedule();
  EXPECT_EQ(opened, (Boards{"BoardDailyGift", "BoardSaleHeroMegan"}));
  EXPECT_EQ(GameDatas::GetCountPopBoard(BoardID::saleDrone), 1);
  // The missing drone offer waits an hour like one that was shown, so the schedule does not try it
  // again on the next visit.
  EXPECT_EQ(GameDatas::GetTimePopBoard(BoardID::saleDrone), DateTime::Now().AddHours(1));
}

TEST_F(MenuScheduleTest, TheQuestBoardOpensFromStageThreeWhenTwoQuestsAreClaimable) {
  struct Case {
    const char* name;
    int stage;
    int kills;  // the daily login quest is claimable on its own; 100 kills make a second
    bool opens;
  };
  const Case cases[] = {
      {"one claimable quest", 3, 0, false},
      {"two claimable quests", 3, 100, true},
      {"two, but below stage 3", 2, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SavePrefs::DeleteAll();
    opened.clear();
    boards->CloseBoard();
    ItemOffer(false);
    GameDatas::StageCurrent(c.stage);
    QuestValue::countKillEnemies(c.kills);
    RunSchedule();
    // Counts this one board, as the gift and the offers open beside it, and so also catches it
    // opening twice.
    EXPECT_EQ(std::count(opened.begin(), opened.end(), "BoardQuest"), c.opens ? 1 : 0);
  }
}

class MenuActionTest : public gametest::GameSceneFixture {};

TEST_F(MenuActionTest, TheQueuedUpgradeSurvivesTheSceneChangeAndShowsOnce) {
  GameDatas::StageCurrent(2);
  GameMenu_Controller::AddAction(MenuAction::upgrade);
  ASSERT_TRUE(eng().LoadSceneNow("GamePlay"));
  // Puts the same action in the queue twice, so that one confirmation and an empty queue show that
  // the repeat has no effect of its own.
  GameMenu_Controller::AddAction(MenuAction::upgrade);  // a second defeat before the menu
  LoadingManager::LoadScene("GameMenu");
  ASSERT_TRUE(RunUntilScene("GameMenu"));
  Frame();
  EXPECT_TRUE(GameMenu_Controller::actions().empty());
  auto* confirm = Popup_UIs::OpenPopup<PopupConfirm>("ConfirmPopup");
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->describeText->text(), language::LanguageManager::GetText("notice_upgrade"));
  // Accepting the notice must lead to a tab where something can be upgraded, and either of the two
  // is accepted.
  confirm->OnOk();
  Menu* menu = Menu::Instance();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->IsOpenTab(1) || menu->IsOpenTab(3)) << "the heroes or the vehicles";
  // The next visit has nothing queued.
  const engine::Ref<Menu> before = menu;
  LoadingManager::Reload();
  Frames(150);
  ASSERT_NE(Menu::Instance(), nullptr);
  EXPECT_EQ(before.get(), nullptr) << "the menu was loaded again";
  EXPECT_FALSE(Popup_UIs::IsPopupOpening("ConfirmPopup"));
}

}  // namespace
