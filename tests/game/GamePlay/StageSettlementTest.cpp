// The stage controller: boards that pause and resume, and the settlement of
// every game mode.
#include <gtest/gtest.h>

#include <engine/scene/GameObject.h>

#include "GameMenu/Manager/GameMenu_Controller.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "GamePlay/Managers/GamePlay_Controller.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Managers/StageOnline.h"
#include "GamePlay/Managers/StageResult.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/Gifts/GoldGift.h"
#include "Scripts/Datas/QuestValue.h"
#include "Scripts/Others/TimeGame.h"
#include "game/GameSceneFixture.h"

using engine::GameObject;

namespace {

// Both hooks do nothing, so whatever the tests see when a board opens or closes comes from
// Board_UIs and the controller, never from the board.
struct TestBoard : engine::Component, IBoard {
  void OnBegin() override {}
  void OnClose() override {}
};

// Builds a small scene in code for each test, holding only the boards, the stage controller and
// the run's data. The settlement results and menu actions live in statics that outlast a scene, so
// they are reset on both sides of a test.
class StageSettlementTest : public gametest::GameSceneFixture {
 public:
  void SetUp() override {
    GameSceneFixture::SetUp();
    GameMenu_Controller::ResetStatics();
    StageOnline::Reset();
    StageResult::Reset();
    engine::Engine::RegisterScene("SettlementScene", [](engine::Scene&) {
      auto* boards = GameObject::Create("Board_UIs");
      // The first four names are boards that settlement is checked against. BoardA and BoardB
      // serve only the pause test.
      for (const char* name : {"BoardVictory", "BoardDefeat", "BoardSummaryArena", "BoardSummaryNormalTournament",
                               "BoardA", "BoardB"}) {
        auto* b = GameObject::Create(name, &boards->transform());
        b->AddComponent<TestBoard>();
        // Boards start inactive, so a board found open later was opened by the code under test.
        b->SetActive(false);
      }
      boards->AddComponent<Board_UIs>();
      GameObject::Create("GamePlay_Controller")->AddComponent<GamePlay_Controller>();
      GameObject::Create("GamePlay_Data")->AddComponent<GamePlay_Data>();
    });
    ASSERT_TRUE(eng().LoadSceneNow("SettlementScene"));
    Frame();
    controller = GamePlay_Controller::Instance();
    // A fatal failure in SetUp makes gtest skip the test body, so the tests use the controller
    // without checking it again.
    ASSERT_NE(controller, nullptr);
  }
  void TearDown() override {
    StageOnline::Reset();
    StageResult::Reset();
    GameMenu_Controller::ResetStatics();
    GameSceneFixture::TearDown();
  }
  bool Open(const char* name) { return Board_UIs::Instance()->IsBoardOpening(name); }
  GamePlay_Controller* controller = nullptr;
};

TEST_F(StageSettlementTest, ClosingOneOfTwoBoardsKeepsThePause) {
  controller->OpenBoard("BoardA");
  controller->OpenBoard("BoardB");
  EXPECT_EQ(TimeGame::TimeScalePauseGame(), 0.0f);
  controller->CloseBoard("BoardB");
  // BoardA is still open here. The scale goes back to 1 only when the last open board closes.
  EXPECT_EQ(TimeGame::TimeScalePauseGame(), 0.0f);
  controller->CloseBoard("BoardA");
  EXPECT_EQ(TimeGame::TimeScalePauseGame(), 1.0f);
  // An unknown name returns null but still stops the time: the scale was 1 just before and reads 0
  // after.
  EXPECT_EQ(controller->OpenAndReturnBoard("NoSuchBoard"), nullptr);
  EXPECT_EQ(TimeGame::TimeScalePauseGame(), 0.0f);
}

TEST_F(StageSettlementTest, VictoriesSaveStarsOnlyUpwardsAndTheReachedStageNeverFalls) {
  GameSetup::stageSelected = 3;
  GameSetup::gameLevel = GameLevel::hard;
  // One star is saved and a win at hard is worth two, so the record rises to 2 and one new star is
  // counted.
  GameDatas::SetStarStage(3, 1);
  // The selected stage is also the furthest reached, so winning stage 3 moves the player on to 4.
  GameDatas::StageCurrent(3);
  GameDatas::playerExp(40);
  GamePlay_Data::Gold(70);
  const int gold = GameDatas::Gold();
  const int level = GameDatas::playerLevel();
  controller->EndGame(true);
  EXPECT_TRUE(controller->endGame);
  EXPECT_EQ(TimeGame::TimeScalePauseGame(), 0.0f);
  EXPECT_EQ(GameDatas::GetStarStage(3), 2);
  EXPECT_EQ(QuestValue::countEarnNewStar(), 1);
  EXPECT_EQ(GameDatas::StageCurrent(), 4);
  // The run's gold and the victory gifts, granted before the board opens.
  int giftGold = 0;
  for (const auto& gift : StageResult::lastVictory().gifts)
    if (dynamic_cast<const GoldGift*>(gift.get())) giftGold += gift->count;
  // With no gold gift the total is gold + 70; gold gifts come on top, already paid by the time
  // EndGame returns.
  EXPECT_EQ(GameDatas::Gold(), gold + 70 + giftGold);
  EXPECT_FALSE(StageResult::lastVictory().gifts.empty());
  EXPECT_EQ(QuestValue::countStageWin(), 1);
  EXPECT_EQ(QuestValue::countWinContinuousStage(), 1);
  EXPECT_FALSE(GameDatas::remindUpgradeHero);
  EXPECT_TRUE(Open("BoardVictory"));
  const auto& info = StageResult::lastVictory();
  EXPECT_EQ(info.countStar, 2);
  EXPECT_EQ(info.expCurrent, 40);  // from before the addition
  EXPECT_EQ(info.level, level);
  EXPECT_EQ(info.goldEarned, 70);

  // Again at normal on a stage long passed: no stars change, the stage stays.
  GameDatas::StageCurrent(10);
  GameSetup::gameLevel = GameLevel::normal;
  controller->EndGame(true);
  EXPECT_EQ(GameDatas::GetStarStage(3), 2);
  EXPECT_EQ(QuestValue::countEarnNewStar(), 1);
  EXPECT_EQ(GameDatas::StageCurrent(), 10);
}

TEST_F(StageSettlementTest, DefeatsFromStageFiveQueueTheUpgradeOnce) {
  for (int stage : {4, 5, 6}) {
    GameSetup::stageSelected = stage;
    // Starts from a streak of 3 in each round, so the 0 read afterwards proves that this defeat
    // cleared it.
    QuestValue::countWinContinuousStage(3);
    controller->EndGame(false);
    EXPECT_EQ(QuestValue::countWinContinuousStage(), 0);
    EXPECT_TRUE(GameDatas::remindUpgradeHero);
    EXPECT_EQ(StageResult::lastDefeat().expPlus, 100);
    // The queue holds 0 actions after stage 4, 1 after stage 5 and still 1 after stage 6, although
    // all three defeats set the reminder flag.
    EXPECT_EQ(GameMenu_Controller::actions().size(), stage >= 5 ? 1u : 0u) << stage;
  }
  EXPECT_TRUE(Open("BoardDefeat"));
}

TEST_F(StageSettlementTest, AHeroTrialSavesNothing) {
  GameSetup::gameMode = GameMode::tryHero;
  GamePlay_Data::Gold(50);
  const int gold = GameDatas::Gold();
  const int exp = GameDatas::playerExp();
  controller->EndGame(true);
  EXPECT_EQ(GameDatas::Gold(), gold);
  EXPECT_EQ(GameDatas::playerExp(), exp);
  EXPECT_EQ(QuestValue::countStageWin(), 0);
  EXPECT_FALSE(Open("BoardVictory"));
}

TEST_F(StageSettlementTest, OnlineRunsKeepTheirGoldAndAlwaysShowTheSummary) {
  GameSetup::gameMode = GameMode::arena;
  GamePlay_Data::Gold(30);
  GamePlay_Data::CountEnemiesKilled(12);
  StageOnline::ArenaRun posted;
  StageOnline::Done pending;
  // Keeps the callback instead of answering, so the test can look at the state between the post
  // and its reply. The lambda captures locals by reference and is valid only while this body runs.
  StageOnline::postArena = [&](const StageOnline::ArenaRun& run, StageOnline::Done done) {
    posted = run;
    pending = std::move(done);
  };
  const int gold = GameDatas::Gold();
  controller->EndGame(false);
  EXPECT_EQ(GameDatas::Gold(), gold + 30);  // at once, before the post completes
  EXPECT_EQ(posted.countKilled, 12);
  EXPECT_FALSE(Open("BoardSummaryArena"));
  pending(false);  // a failed post still shows the summary
  EXPECT_TRUE(Open("BoardSummaryArena"));

  GameSetup::gameMode = GameMode::tournament;
  controller->EndGame(true);  // nothing installed: answers false at once
  EXPECT_TRUE(Open("BoardSummaryNormalTournament"));
  // Settlement leaves the run's 30 gold in GamePlay_Data, so the second EndGame pays it again: 30
  // + 30 = 60.
  EXPECT_EQ(GameDatas::Gold(), gold + 60);
}

}  // namespace
