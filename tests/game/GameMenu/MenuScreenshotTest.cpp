// The menu as drawn: the map, the stage choice board, the zone chest and the
// settings board over it.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include <engine/render/RenderSystem.h>
#include <engine/ui/Selectable.h>
#include <engine/ui/UiSystem.h>

#include "GameMenu/Tabs/TabHome/SelectStage.h"
#include "GameMenu/Tabs/TabHome/StageItem.h"
#include "GameMenu/Tabs/TabHome/ZoneBarrier.h"
#include "Scripts/Others/ScrollRectFixed.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/Datas/GameDatas.h"
#include "game/SceneScreenshotFixture.h"

namespace {
// Sets up saved progress where a test needs it, loads the GameMenu scene, captures a frame, opens
// a board or popup over it and captures again. The two captures are then compared through Changed,
// so whatever must not count as a difference has to settle before the first one. The saved PNG
// files are for looking at; the pass or fail comes from the open-board checks and the pixel count.
class MenuScreenshotTest : public gametest::SceneScreenshotFixture {};
}  // namespace

TEST_F(MenuScreenshotTest, TheChoiceBoardIsDrawnOverTheMap) {
  GameDatas::StageCurrent(4);
  GameDatas::SetStarStage(1, 3);
  GameDatas::SetStarStage(2, 2);
  GameDatas::SetStarStage(3, 1);
  ASSERT_TRUE(eng().LoadSceneNow("GameMenu"));
  Frames(90);
  std::vector<std::uint32_t> map, board;
  int w = 0, h = 0;
  ASSERT_TRUE(render->Capture(map, w, h));
  Save("menu-map.png");
  SelectStage::Instance()->GetStageItem(3)->Select();
  Frames(30);
  ASSERT_TRUE(Board_UIs::Instance()->IsBoardOpening("BoardSelectLevel"));
  ASSERT_TRUE(render->Capture(board, w, h));
  Save("menu-select-level.png");
  // More than a quarter of the pixels must differ: for a capture of 400 by 200 that is over
  // 20,000.
  EXPECT_GT(Changed(map, board), w * h / 4) << "the board covers most of the map";
}

TEST_F(MenuScreenshotTest, TheZoneChestOpensOverTheMap) {
  GameDatas::StageCurrent(6);
  for (int s = 1; s <= 3; ++s) GameDatas::SetStarStage(s, 2);
  ASSERT_TRUE(eng().LoadSceneNow("GameMenu"));
  Frames(10);
  // Scrolled before the first capture, with 90 frames to settle, so the map's own movement is not
  // counted as the popup's.
  SelectStage::Instance()->scrollRect()->SetPosition({0, 0.16f}, 0);
  Frames(90);
  std::vector<std::uint32_t> map, chest;
  int w = 0, h = 0;
  ASSERT_TRUE(render->Capture(map, w, h));
  Save("menu-zone.png");
  auto* barrier = eng().FindObjectOfType<ZoneBarrier>();
  ASSERT_NE(barrier, nullptr);
  barrier->Claim();
  Frames(120);
  ASSERT_TRUE(render->Capture(chest, w, h));
  Save("menu-chest.png");
  EXPECT_GT(Changed(map, chest), w * h / 4) << "the chest popup covers the map";
}

TEST_F(MenuScreenshotTest, TheSettingsBoardOpensFromTheTopBar) {
  ASSERT_TRUE(eng().LoadSceneNow("GameMenu"));
  Frames(30);
  std::vector<std::uint32_t> map, settings;
  int w = 0, h = 0;
  ASSERT_TRUE(render->Capture(map, w, h));
  engine::GameObject* button = nullptr;
  for (engine::Transform* root : eng().ActiveScene()->RootTransforms())
    if (engine::Transform* t = root->Find("TopBar/ButtonSettings")) button = t->gameObject();
  ASSERT_NE(button, nullptr);
  // Invokes the click handler directly, so no pointer position or input system is involved.
  button->GetComponent<engine::ui::Button>()->onClick.Invoke();
  Frames(30);
  ASSERT_TRUE(Board_UIs::Instance()->IsBoardOpening("BoardSettings"));
  ASSERT_TRUE(render->Capture(settings, w, h));
  Save("menu-settings.png");
  EXPECT_GT(Changed(map, settings), w * h / 4);
}
