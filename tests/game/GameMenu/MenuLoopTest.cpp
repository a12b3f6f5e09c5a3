// The game's loop through the real scenes, driven by taps: a new player goes
// from the start screen to the menu, opens stage 1 on the map, plays it on
// auto-play with short waves, wins, comes home and finds stage 2 open.
#include <gtest/gtest.h>

#include <engine/input/Input.h>
#include <engine/input/InputSystem.h>
#include <engine/scene/GameObject.h>
#include <engine/ui/Selectable.h>
#include <engine/ui/UiSystem.h>

#include "GameMenu/Menu/Menu.h"
#include "GameMenu/Tabs/TabHome/SelectStage.h"
#include "Scripts/Others/ScrollRectFixed.h"
#include "GameMenu/Tabs/TabHome/StageItem.h"
#include "GamePlay/Character/Hero/Hero_Data.h"
#include "GamePlay/Managers/GamePlay_Controller.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/GameSetup.h"
#include "game/GameMenu/MenuTaps.h"
#include "game/GameSceneFixture.h"

using engine::GameObject;

namespace {

class MenuLoopTest : public gametest::GameSceneFixture {
 public:
  void SetUp() override {
    GameSceneFixture::SetUp();
    // As the app runs: input first, so the interface sees this frame's touches.
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
    eng().AddSystem<engine::InputSystem>();
    AddSystems(eng());
    eng().GetSystem<engine::ui::UiSystem>()->UseEngineInput();
  }
  void TearDown() override {
    GamePlay_SpawnEnemies::testWaveDuration = 0.0f;
    engine::Input::Reset();
    GameSceneFixture::TearDown();
  }
  // The object of that name in the active scene's boards and canvases (active ones).
  GameObject* Find(const std::string& name) {
    for (engine::Transform* root : eng().ActiveScene()->RootTransforms())
      if (engine::Transform* t = FindIn(root, name)) return t->gameObject();
    return nullptr;
  }
  static engine::Transform* FindIn(engine::Transform* t, const std::string& name) {
    if (!t->gameObject()->activeInHierarchy()) return nullptr;
    if (t->gameObject()->name() == name) return t;
    for (engine::Transform* c : t->children())
      if (engine::Transform* hit = FindIn(c, name)) return hit;
    return nullptr;
  }
  // Taps the named object once it shows (the scene's opening overlay runs first).
  void TapNamed(const std::string& name) {
    GameObject* o = nullptr;
    for (int i = 0; i < 120 && !(o = Find(name)); ++i) Frame();
    ASSERT_NE(o, nullptr) << name;
    gametest::Tap(*this, o);
  }
  void Settle() { Frames(60); }
};

TEST_F(MenuLoopTest, ANewPlayerPlaysStageOneFromTheMapAndComesBackToStageTwo) {
  ASSERT_TRUE(eng().LoadSceneNow("GameStart"));
  Settle();
  TapNamed("ButtonAccept");
  TapNamed("ButtonContinue");
  ASSERT_TRUE(RunUntilScene("GameMenu"));
  Settle();
  ASSERT_NE(SelectStage::Instance(), nullptr);
  StageItem* first = SelectStage::Instance()->GetStageItem(1);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->currentObj->activeSelf());
  EXPECT_TRUE(SelectStage::Instance()->GetStageItem(2)->locked);
  const int gold = GameDatas::Gold();
  const int level = GameDatas::playerLevel();
  const int exp = GameDatas::playerExp();

  gametest::Tap(*this, first->transform()->Find("Button")->gameObject());
  ASSERT_TRUE(Board_UIs::Instance()->IsBoardOpening("BoardSelectLevel"));
  GamePlay_SpawnEnemies::testWaveDuration = 3.0f;
  TapNamed("ButtonPlay");
  ASSERT_TRUE(RunUntilScene("GamePlay"));
  EXPECT_EQ(GameSetup::stageSelected, 1);
  EXPECT_EQ(GameSetup::gameMode, GameMode::normal);
  Frame();
  // The stage on auto-play; a new hero does not outlive the bosses alone, so this one cannot fall.
  ASSERT_NE(GamePlay_LoadCharacter::Instance(), nullptr);
  auto* hero = GamePlay_LoadCharacter::Instance()->hero()->GetComponent<Hero_Data>();
  hero->maxHp = hero->hp = 1e12f;
  GamePlay_Controller::Instance()->autoControl = true;
  Board_UIs* stageBoards = Board_UIs::Instance();
  constexpr int kMaxFrames = 60 * 60 * 4;
  for (int frame = 0; frame < kMaxFrames && !stageBoards->IsBoardOpening("BoardVictory"); ++frame) Frame();
  ASSERT_TRUE(stageBoards->IsBoardOpening("BoardVictory"));
  Settle();
  TapNamed("ButtonHome");
  ASSERT_TRUE(RunUntilScene("GameMenu"));
  Settle();
  // From stage 2 the daily gift greets the player; it is put away for now.
  EXPECT_TRUE(Board_UIs::Instance()->IsBoardOpening("BoardDailyGift"));
  Board_UIs::Instance()->CloseBoard();

  StageItem* second = SelectStage::Instance()->GetStageItem(2);
  EXPECT_EQ(GameDatas::StageCurrent(), 2);
  EXPECT_FALSE(second->locked);
  EXPECT_TRUE(second->currentObj->activeSelf());
  EXPECT_TRUE(SelectStage::Instance()->GetStageItem(1)->passObj->activeSelf());
  EXPECT_EQ(SelectStage::Instance()->selectingStage->transform().parent(), second->transform());
  EXPECT_EQ(GameDatas::GetStarStage(1), 1);
  EXPECT_GT(GameDatas::Gold(), gold);
  EXPECT_TRUE(GameDatas::playerLevel() > level || GameDatas::playerExp() > exp);

  // A finger drives the menu as the mouse does: the tabs, and a drag that scrolls the map.
  gametest::Tap(*this, Find("ButtonTabHeroes"), 1);
  EXPECT_TRUE(Menu::Instance()->IsOpenTab(1));
  gametest::Tap(*this, Find("ButtonTabHome"), 2);
  EXPECT_TRUE(Menu::Instance()->IsOpenTab(2));
  gametest::Tap(*this, SelectStage::Instance()->GetStageItem(2)->transform()->Find("Button")->gameObject(), 3);
  EXPECT_TRUE(Board_UIs::Instance()->IsBoardOpening("BoardSelectLevel")) << "a tapped node, by finger";
  Board_UIs::Instance()->CloseBoard();
  ScrollRectFixed* map = SelectStage::Instance()->scrollRect();
  const float before = map->normalizedPosition().y;
  gametest::Drag(*this, {640, 300}, {0, 300});  // down the window: the map brings later stages into view
  Frames(30);
  EXPECT_GT(map->normalizedPosition().y, before + 0.01f);
}

}  // namespace
