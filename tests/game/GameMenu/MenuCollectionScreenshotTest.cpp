// The collection's pages and boards drawn at a landscape, a tall and a square
// window: every button lies on the screen and no two of a page's or board's
// buttons overlap. The pictures land in build/menu-shots for people to see.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <engine/render/RenderSystem.h>
#include <engine/render/Screen.h>
#include <engine/scene/GameObject.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/ScrollView.h>
#include <engine/ui/Selectable.h>
#include <engine/ui/UiSystem.h>

#include "GameMenu/Boards/BoardEquipmentInfomation/BoardEquipmentInfomation.h"
#include "GameMenu/Boards/BoardRewardsOvertime/PopupUpgradeRewardsOvertime.h"
#include "GameMenu/Tabs/TabHeroes/DroneInventory.h"
#include "GameMenu/Tabs/TabHeroes/DroneInventoryItem.h"
#include "GameMenu/Menu/Menu.h"
#include "GameMenu/Tabs/TabHeroes/TabHeroMenu.h"
#include "GameMenu/Tabs/TabHeroes/TabHeroes.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BoardUIs/Popup_UIs.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/QuestValue.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Language/LanguageManager.h"
#include "game/GameSceneFixture.h"

using engine::GameObject;

namespace {

// Drives the real menu scene at three logical window sizes, saves pictures of its pages and
// boards, and measures their buttons as rectangles in screen pixels. SetUp adds a headless
// renderer of the wanted size and attaches the UI to it; a test then writes its saved data, loads
// the scene and opens one page or board after another. Shot runs a few frames before it saves, so
// a CheckButtons call after it measures a layout that has been updated. Boards are closed again
// before the next one opens, as they share the one scene.
struct Shape {
  const char* name;
  int width, height;
};

// A rectangle in screen coordinates. BoxOf fills it so that x0 <= x1 and y0 <= y1, and the
// comparisons in CheckButtons rely on that order.
struct Box {
  float x0, y0, x1, y1;
};

class MenuCollectionScreenshotTest : public gametest::GameSceneFixture, public testing::WithParamInterface<Shape> {
 public:
  // The base SetUp runs first because eng() is used right after it. The renderer gets its size
  // before a scene is loaded, so the menu is laid out for this shape from its first frame.
  void SetUp() override {
    GameSceneFixture::SetUp();
    engine::RenderOptions r;
    r.headless = true;
    r.window.logicalWidth = GetParam().width;
    r.window.logicalHeight = GetParam().height;
    render = &eng().AddSystem<engine::RenderSystem>(r);
    eng().GetSystem<engine::ui::UiSystem>()->AttachTo(*render);
    out = std::filesystem::path(ENGINE_SOURCE_DIR) / "build" / "menu-shots";
    std::filesystem::create_directories(out);
  }
  // Takes corners 0 and 2, the two ends of a diagonal, through the root canvas into screen
  // coordinates. Min and max then sort them, so the result does not depend on which way an axis
  // runs. The object needs a RectTransform and a Canvas on itself or above it, as both are used
  // without a null check.
  static Box BoxOf(GameObject* o) {
    auto* rect = o->GetComponent<engine::ui::RectTransform>();
    auto* canvas = o->GetComponentInParent<engine::ui::Canvas>();
    engine::Vector3 c[4];
    rect->GetWorldCorners(c);
    const engine::Vector2 a = canvas->rootCanvas()->WorldToScreen(c[0]);
    const engine::Vector2 b = canvas->rootCanvas()->WorldToScreen(c[2]);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  }
  // The active buttons under `root`, each on the screen and clear of the others.
  void CheckButtons(GameObject* root, const std::string& what) {
    std::vector<std::pair<std::string, Box>> boxes;
    // Runs parallel to boxes: index i in both lists means the same button, so a skipped button
    // must be left out of both.
    std::vector<engine::Transform*> owners;
    for (auto* b : root->GetComponentsInChildren<engine::ui::Button>()) {
      // Rows of a scrolled list may sit beyond the view; the list clips them.
      if (b->GetComponentInParent<engine::ui::ScrollView>()) continue;
      boxes.emplace_back(b->gameObject()->name(), BoxOf(b->gameObject()));
      owners.push_back(b->transform());
    }
    // A button on another button (a slot's remove cross) is meant to sit on it.
    const auto nested = [](engine::Transform* a, engine::Transform* b) {
      // Climbs from b's parent to the root looking for a. Starting at the parent means a button
      // does not count as nested in itself.
      for (engine::Transform* t = b->parent(); t; t = t->parent())
        if (t == a) return true;
      return false;
    };
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const Box& a = boxes[i].second;
      // Half a pixel of slack absorbs float rounding: at a width of 1280 a right edge of 1280.4
      // passes and 1280.6 fails.
      EXPECT_TRUE(a.x0 >= -0.5f && a.y0 >= -0.5f && a.x1 <= w + 0.5f && a.y1 <= h + 0.5f)
          << what << ": " << boxes[i].first << " leaves the screen";
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const Box& b = boxes[j].second;
        // Asked both ways round, since the order of the list does not tell which of the two would
        // be the outer button.
        if (nested(owners[i], owners[j]) || nested(owners[j], owners[i])) continue;
        // Buttons must share more than one pixel on both axes to count as overlapping. With a.x1 =
        // 100, a neighbour starting at x 99 only touches (99 < 99 is false), while one starting at
        // 98.5 overlaps if the y ranges meet too.
        const bool overlap = a.x0 < b.x1 - 1 && b.x0 < a.x1 - 1 && a.y0 < b.y1 - 1 && b.y0 < a.y1 - 1;
        EXPECT_FALSE(overlap) << what << ": " << boxes[i].first << " overlaps " << boxes[j].first;
      }
    }
  }
  // The frames let a page or board that was just opened lay itself out and draw before the picture
  // is taken. The shape's name leads the file name, as in tall-vehicles.png, so the three runs do
  // not overwrite each other.
  void Shot(const std::string& name) {
    Frames(3);
    render->Screenshot((out / (std::string(GetParam().name) + "-" + name + ".png")).string());
  }
  // Points to the system held by the engine; the test must not delete it.
  engine::RenderSystem* render = nullptr;
  std::filesystem::path out;
};

TEST_P(MenuCollectionScreenshotTest, PagesAndBoardsFitTheWindow) {
  // Gold, the hero and the items are set before the scene loads, so the menu is built with them
  // already in place.
  GameDatas::Gold(9000);
  GameDatas::UnlockHero(HeroID::megan);
  for (const auto& kind : ResourcesData::GetEquipmentDatabases()) {
    // Two items of rank 1 for each kind, so the equipment page has rows to draw and the merge
    // board has pairs of equal kind and rank.
    kind->CreateEquipment(1);
    kind->CreateEquipment(1);
  }
  const auto& first = ResourcesData::GetEquipmentDatabases().front();
  // Puts one item in slot 0, so the pictures show a filled slot beside empty ones.
  first->UseEquipment(first->GetEquipments().front(), 0);
  ASSERT_TRUE(eng().LoadSceneNow("GameMenu"));
  Frames(90);  // the loading doors open
  Menu* menu = Menu::Instance();
  menu->SelectTab(1);
  for (int sub = 0; sub < 3; ++sub) {
    TabHeroMenu::Instance()->SelectTab(sub);
    Shot("heroes-" + std::to_string(sub));
    CheckButtons(menu->GetTab(1), "heroes page " + std::to_string(sub));
  }
  menu->SelectTab(3);
  Shot("vehicles");
  CheckButtons(menu->GetTab(3), "vehicles page");

  // Back to the first heroes page, from which the boards below are opened.
  menu->SelectTab(1);
  TabHeroMenu::Instance()->SelectTab(0);
  // The name serves both as the picture's name and as the key for GetBoard, so it must match the
  // board that open() brings up.
  struct BoardCase {
    const char* name;
    std::function<void()> open;
  };
  TabHeroes* tab = eng().FindObjectOfType<TabHeroes>();
  // The drone lookup passes true because the first heroes page is the selected one here, and the
  // drones list sits on another. The equipment case goes through first by reference, which stays
  // in scope for the whole loop.
  const BoardCase boards[] = {
      {"BoardHeroInfomation", [tab] { tab->ShowInfomation(); }},
      {"BoardDroneInfomation",
       [this] { eng().FindObjectOfType<DroneInventory>(true)->GetItem(DroneID::craze)->Select(); }},
      {"BoardEquipmentInfomation", [&first] { BoardEquipmentInfomation::Open(first.get(), first->GetEquipments().front()); }},
      {"BoardEquipmentMerge", [] { Board_UIs::Instance()->OpenBoard("BoardEquipmentMerge"); }},
      {"BoardHeroTeam", [] { Board_UIs::Instance()->OpenBoard("BoardHeroTeam"); }},
  };
  for (const BoardCase& b : boards) {
    b.open();
    Shot(b.name);
    GameObject* board = Board_UIs::Instance()->GetBoard(b.name);
    // Stops the test if the board is missing or hidden, before CheckButtons would use the pointer.
    ASSERT_TRUE(board && board->activeSelf()) << b.name;
    CheckButtons(board, b.name);
    Board_UIs::Instance()->CloseBoard();
  }
}

// The reward boards, the idle upgrade popup and the home page's buttons, in
// every language of the sheets (the longer texts must fit too).
TEST_P(MenuCollectionScreenshotTest, RewardBoardsFitTheWindowInEveryLanguage) {
  // Set once ahead of the loop, so both languages draw the boards from the same saved progress.
  GameDatas::dayClaimDailyGift(3);
  QuestValue::countKillEnemies(150);
  for (const char* lang : {"English", "Vietnamese"}) {
    SCOPED_TRACE(lang);
    // The language is chosen before the load, so the scene's texts are built in it; the scene is
    // loaded afresh for each language.
    language::LanguageManager::language(lang);
    ASSERT_TRUE(eng().LoadSceneNow("GameMenu"));
    Frames(90);
    // Keeps the languages' pictures apart, as in landscape-home-Vietnamese.png.
    const std::string tag = std::string("-") + lang;
    Shot("home" + tag);
    // The banner's pages slide under its mask: the row of reward buttons is checked, and kept off the banner.
    engine::Transform* home = &Menu::Instance()->GetTab(2)->transform();
    CheckButtons(home->Find("RewardButtons")->gameObject(), "reward buttons");
    const Box row = BoxOf(home->Find("RewardButtons")->gameObject()), banner = BoxOf(home->Find("Banner")->gameObject());
    // Two placements pass: the row ends at or before the banner's left edge, or its y0 is at or
    // past the banner's y1. A row ending at x 300 beside a banner starting at 320 is fine at any
    // height.
    EXPECT_TRUE(row.x1 <= banner.x0 || row.y0 >= banner.y1) << "the reward buttons stay clear of the banner";
    for (const char* name : {"BoardQuest", "BoardDailyGift", "BoardRewardsOvertime", "BoardLanguage"}) {
      Board_UIs::Instance()->OpenBoard(name);
      Shot(name + tag);
      GameObject* board = Board_UIs::Instance()->GetBoard(name);
      ASSERT_TRUE(board && board->activeSelf()) << name;
      CheckButtons(board, name);
      Board_UIs::Instance()->CloseBoard();
    }
    auto* popup = Popup_UIs::OpenPopup<PopupUpgradeRewardsOvertime>("PopupUpgradeRewardsOvertime");
    ASSERT_NE(popup, nullptr);
    Shot("PopupUpgradeRewardsOvertime" + tag);
    CheckButtons(popup->gameObject(), "PopupUpgradeRewardsOvertime");
    // A popup is no board, so CloseBoard is not the call for it; it is hidden directly before the
    // settings board opens.
    popup->gameObject()->SetActive(false);
    Board_UIs::Instance()->OpenBoard("BoardSettings");
    CheckButtons(Board_UIs::Instance()->GetBoard("BoardSettings"), "BoardSettings");
    Board_UIs::Instance()->CloseBoard();
  }
}

// Two tests at three shapes make six runs. The shape's name becomes part of the test's name, so it
// must be unique and hold just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, MenuCollectionScreenshotTest,
                         testing::Values(Shape{"landscape", 1280, 720}, Shape{"tall", 720, 1280},
                                         Shape{"square", 900, 900}),
                         [](const testing::TestParamInfo<Shape>& p) { return std::string(p.param.name); });

}  // namespace
