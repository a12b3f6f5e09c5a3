// The stage's result boards (the experience bar in real time, doubled gifts,
// the ways on) and two stages played to their end headless: one won, one lost
// once its revivals were used up, with what the settlement saves.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <engine/scene/GameObject.h>
#include <engine/services/JsonLinesAnalytics.h>

#include "GamePlay/Boards/BoardDefeat.h"
#include "GamePlay/Boards/BoardReborn.h"
#include "GamePlay/Boards/BoardVictory.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "GamePlay/Character/Base_TakeDamage.h"
#include "GamePlay/Character/Hero/Hero_Data.h"
#include "GamePlay/Managers/GamePlay_Controller.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"
#include "GamePlay/UIs/ExpCatcher.h"
#include "Scenes/StageLauncher.h"
#include "Scripts/Datas/Equipments/EquipmentDatabase.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/Gifts/EquipmentGift.h"
#include "Scripts/Datas/Gifts/GoldGift.h"
#include "Scripts/Datas/QuestValue.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Loading/LoadingManager.h"
#include "Scripts/Others/GameAnalytics.h"
#include "Scripts/Others/RewardsList.h"
#include "game/GameSceneFixture.h"

using engine::GameObject;

namespace {

class ResultBoardsTest : public gametest::GameSceneFixture {
 public:
  void TearDown() override {
    GamePlay_SpawnEnemies::testWaveDuration = 0.0f;
    GameAnalytics::Use(nullptr);
    GameSceneFixture::TearDown();
  }
  // Stage `stage` with its waves (or none), the level-up boards off.
  void Start(int stage = 1, bool waves = false) {
    ASSERT_TRUE(scenes::StartStage(eng(), stage));
    auto* w = eng().FindObjectOfType<GamePlay_SpawnEnemies>();
    if (!waves && w) GameObject::Destroy(w->gameObject());
    if (auto* exp = eng().FindObjectOfType<ExpCatcher>()) GameObject::Destroy(exp);
    Frame();
    controller = GamePlay_Controller::Instance();
    ASSERT_NE(controller, nullptr);
  }
  static bool Open(const char* name) { return Board_UIs::Instance()->IsBoardOpening(name); }
  static GameObject* Board(const char* name) { return Board_UIs::Instance()->GetBoard(name); }
  static GameObject* Hero() { return GamePlay_LoadCharacter::Instance()->hero(); }
  // Frames until `done` holds, at most `seconds`; whether it held.
  template <class F>
  bool RunUntil(F done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  // The victory board set up with a record of the test's own, as the stage opens it.
  BoardVictory* Victory(int level, int expCurrent, int expPlus) {
    GameObject* board = Board_UIs::Instance()->OpenAndReturnBoard("BoardVictory");
    auto* victory = board->GetComponent<BoardVictory>();
    victory->info = BoardVictory::VictoryInfo{GameLevel::normal, 1, level, expCurrent, expPlus, 0, {}};
    victory->Setup();
    return victory;
  }
  GamePlay_Controller* controller = nullptr;
};

TEST_F(ResultBoardsTest, TheExperienceBarFillsHalfASpanPerRealSecondAndRollsOverALevel) {
  Start();
  // Level 3 spans 800: 500 of it and 500 more fill the bar from 0.625, roll
  // over into level 4 after 0.75 s and go on toward 200 of its 1000.
  ASSERT_EQ(GameDatas::GetPlayerExpForLevel(4), 800);
  BoardVictory* victory = Victory(3, 500, 500);
  EXPECT_FLOAT_EQ(victory->expBar->fillAmount(), 0.625f);
  EXPECT_EQ(victory->levelText->text(), "Lv. 3");
  EXPECT_EQ(victory->expPlusText->text(), "+500 EXP");
  Frames(1);  // the board starts its bar a frame after it opened
  Frames(30);
  EXPECT_NEAR(victory->expBar->fillAmount(), 0.625f + 0.25f, 0.02f) << "half a span per real second";
  EXPECT_EQ(victory->levelShown(), 3);
  Frames(16);
  EXPECT_EQ(victory->levelShown(), 4);
  ASSERT_TRUE(RunUntil([&] { return victory->expDone(); }, 2));
  EXPECT_FLOAT_EQ(victory->expBar->fillAmount(), 0.2f);
  EXPECT_EQ(victory->levelText->text(), "Lv. 4");

  // Landing exactly on the span fills the bar without a new level.
  victory = Victory(3, 300, 500);
  victory->LevelUp();
  ASSERT_TRUE(RunUntil([&] { return victory->expDone(); }, 3));
  EXPECT_FLOAT_EQ(victory->expBar->fillAmount(), 1.0f);
  EXPECT_EQ(victory->levelShown(), 3);
}

TEST_F(ResultBoardsTest, DoublingGrantsEveryGiftAgainAndListsItTwice) {
  Start();
  const EquipmentDatabase* equipment = ResourcesData::GetEquipmentDatabases().front().get();
  auto gold = std::make_shared<GoldGift>();
  gold->count = 100;
  gold->source = "GiftIcon_Gold";
  auto item = std::make_shared<EquipmentGift>();
  item->equipmentID = equipment->equipmentID;
  item->source = "GiftIcon_Equipment";
  BoardVictory* victory = Victory(1, 0, 500);
  victory->info.gifts = {gold, item};
  victory->Setup();
  EXPECT_TRUE(victory->buttonAds->activeSelf());
  EXPECT_FALSE(victory->buttonX2Free->activeSelf());
  EXPECT_FALSE(victory->claimedAds->activeSelf());
  const int goldBefore = GameDatas::Gold();
  const std::size_t items = GameDatas::GetEquipments(equipment->equipmentID).size();
  victory->ClaimFree();
  EXPECT_EQ(GameDatas::Gold(), goldBefore + 100);
  EXPECT_EQ(GameDatas::GetEquipments(equipment->equipmentID).size(), items + 1);
  EXPECT_EQ(victory->rewardsList->icons().size(), 4u);
  EXPECT_FALSE(victory->buttonAds->activeSelf());
  EXPECT_TRUE(victory->claimedAds->activeSelf());
}

TEST_F(ResultBoardsTest, NextGoesOnOnlyToAStageThatExistsWithItsZoneClaimed) {
  struct Case {
    int stage;
    bool claimNextZone;
    int stageAfter;
    const char* scene;
  } cases[] = {
      {4, false, 5, "GamePlay"},  // stage 5 lies in the first zone
      {5, false, 5, "GameMenu"},  // stage 6 is behind the second zone's barrier
      {5, true, 6, "GamePlay"},
      {static_cast<int>(ResourcesData::GetMapDatabases().size()), true, 0, "GameMenu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    if (c.claimNextZone) GameDatas::ClaimZone(GameDatas::GetZoneOfStage(c.stage + 1));
    Start(c.stage);
    GamePlay_Controller* before = controller;
    BoardVictory* victory = Victory(1, 0, 500);
    victory->Next();
    ASSERT_TRUE(RunUntil([&] { return LoadingManager::sceneCurrent() == c.scene && GamePlay_Controller::Instance() != before; }, 5));
    if (c.stageAfter) {
      EXPECT_EQ(GameSetup::stageSelected, c.stageAfter);
    }
  }
}

// The player's level and experience after `plus` more, by the player table
// (200 x the next level to leave a level; landing on it does not level up).
std::pair<int, int> After(int level, int exp, int plus) {
  int rest = exp + plus;
  while (200 * (level + 1) < rest) rest -= 200 * (level + 1), ++level;
  return {level, rest};
}

// Analytics lines written to the test's data folder.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(ResultBoardsTest, AStageWonHeadlessSavesItsResults) {
  const std::string analytics = dataDir_ + "/analytics.jsonl";
  GameAnalytics::Use(std::make_shared<engine::JsonLinesAnalytics>(analytics));
  GamePlay_SpawnEnemies::testWaveDuration = 6.0f;
  const int gold = GameDatas::Gold();
  const auto expected = After(GameDatas::playerLevel(), GameDatas::playerExp(), 500);
  Start(1, true);
  auto* hero = Hero()->GetComponent<Hero_Data>();
  hero->maxHp = hero->hp = 1e12f;
  controller->autoControl = true;
  // The hero's gun fights both waves and their bosses.
  bool bossFight = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        bossFight = bossFight || GamePlay_SpawnEnemies::Instance()->bossAction;
        return Open("BoardVictory");
      },
      240));
  EXPECT_TRUE(bossFight);
  EXPECT_GE(GamePlay_Data::TimeGame().TotalSeconds(), 12.0) << "two waves of 6 s, the clock standing in the fights";
  EXPECT_GE(GamePlay_Data::Level(), 2);
  const int runGold = GamePlay_Data::Gold();
  EXPECT_GE(GamePlay_Data::CountEnemiesKilled(), 2);
  EXPECT_EQ(GameDatas::StageCurrent(), 2);
  EXPECT_EQ(GameDatas::GetStarStage(1), 1);
  EXPECT_EQ(std::make_pair(GameDatas::playerLevel(), GameDatas::playerExp()), expected);
  const auto& info = Board("BoardVictory")->GetComponent<BoardVictory>()->info;
  EXPECT_FALSE(info.gifts.empty());
  int giftGold = 0;
  for (const auto& g : info.gifts)
    if (dynamic_cast<const GoldGift*>(g.get())) giftGold += g->count;
  EXPECT_EQ(GameDatas::Gold(), gold + runGold + giftGold);
  EXPECT_EQ(QuestValue::countStageWin(), 1);
  EXPECT_EQ(QuestValue::countWinContinuousStage(), 1);
  GameAnalytics::Use(nullptr);  // flushes
  const std::string lines = ReadAll(analytics);
  EXPECT_NE(lines.find("win_game"), std::string::npos) << lines;
}

TEST_F(ResultBoardsTest, AStageLostAfterItsRevivalsSavesTheDefeat) {
  const std::string analytics = dataDir_ + "/analytics.jsonl";
  GameAnalytics::Use(std::make_shared<engine::JsonLinesAnalytics>(analytics));
  QuestValue::countWinContinuousStage(4);
  GameDatas::Gem(10000);
  const auto expected = After(GameDatas::playerLevel(), GameDatas::playerExp(), 100);
  Start(1, true);
  for (int death = 1; death <= 4; ++death) {
    Hero()->GetComponent<Base_TakeDamage>()->KnockedDown();
    ASSERT_TRUE(RunUntil([] { return Open("BoardReborn") || Open("BoardDefeat"); }, 5)) << death;
    if (death == 4) break;
    ASSERT_TRUE(Open("BoardReborn"));
    auto* reborn = Board("BoardReborn")->GetComponent<BoardReborn>();
    if (reborn->buttonFree->activeSelf()) reborn->RebornFree();
    else reborn->Reborn();
    Frame();
  }
  EXPECT_TRUE(Open("BoardDefeat"));
  EXPECT_EQ(GamePlay_Data::CountReborn(), 3);
  EXPECT_EQ(GameDatas::CountReborn(), 3);
  // The price counts every revival of the hero in the stage, the free ones too.
  EXPECT_EQ(GameDatas::Gem(), 10000 - 1000) << "two free revivals, then the starting hero's fourth";
  EXPECT_EQ(std::make_pair(GameDatas::playerLevel(), GameDatas::playerExp()), expected);
  EXPECT_EQ(GameDatas::StageCurrent(), 1);
  EXPECT_EQ(QuestValue::countWinContinuousStage(), 0);
  auto* defeat = Board("BoardDefeat")->GetComponent<BoardDefeat>();
  EXPECT_EQ(defeat->info.expPlus, 100);
  ASSERT_TRUE(RunUntil([&] { return defeat->expDone(); }, 3)) << "the defeat board fills its bar at once";
  GameAnalytics::Use(nullptr);
  EXPECT_NE(ReadAll(analytics).find("lose_game_stage_1"), std::string::npos);
}

}  // namespace
