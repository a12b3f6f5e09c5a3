// The shop page, the offer boards and the video board drawn at a landscape, a
// tall and a square window in both languages: every button on the screen
// (those of the scrolled shop list may lie beyond the view) and no two
// overlapping. The pictures land in build/menu-shots for people to see.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <engine/render/RenderSystem.h>
#include <engine/render/Screen.h>
#include <engine/scene/GameObject.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/ScrollView.h>
#include <engine/ui/Selectable.h>
#include <engine/ui/UiSystem.h>

#include "GameMenu/Menu/Menu.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/RemoteConfigClient.h"
#include "game/FixedRemoteConfig.h"
#include "game/GameSceneFixture.h"

using engine::GameObject;

namespace {

// Opens the home page, the shop and a list of offer boards in the real menu scene, once per window
// shape and language, and checks the buttons as screen rectangles. SetUp fixes the window size and
// language, then the test writes saved data and a fixed remote configuration, and only then loads
// the scene. Shot runs frames and saves a picture, after which CheckButtons measures the result.
// The remote configuration is shared beyond the test object, so TearDown takes it away again.
struct Shape {
  const char* name;
  int width, height;
  const char* language;
};

// A screen rectangle with x0 <= x1 and y0 <= y1, which the overlap test depends on.
struct Box {
  float x0, y0, x1, y1;
};

class MenuCommerceScreenshotTest : public gametest::GameSceneFixture, public testing::WithParamInterface<Shape> {
 public:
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
    // Chosen before the test loads the scene, so the texts are laid out in this language from the
    // start.
    language::LanguageManager::language(GetParam().language);
  }
  // Two opposite corners are enough for an upright rectangle; min and max put them in order
  // whichever way the axes run. The object must have a RectTransform and stand under a Canvas.
  static Box BoxOf(GameObject* o) {
    auto* rect = o->GetComponent<engine::ui::RectTransform>();
    auto* canvas = o->GetComponentInParent<engine::ui::Canvas>();
    engine::Vector3 c[4];
    rect->GetWorldCorners(c);
    const engine::Vector2 a = canvas->rootCanvas()->WorldToScreen(c[0]);
    const engine::Vector2 b = canvas->rootCanvas()->WorldToScreen(c[2]);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  }
  // One rectangle to check. When scrolled is true the screen bounds are not applied to it, but it
  // still takes part in the overlap test.
  struct Found {
    std::string name;
    Box box;
    bool scrolled;
  };
  // The active buttons under `roots`, and the `areas` themselves as wholes.
  void CheckButtons(const std::vector<GameObject*>& roots, const std::string& what,
                    const std::vector<GameObject*>& areas = {}) {
    std::vector<Found> found;
    // Buttons from the different roots go into one list, so a button of one root is also compared
    // with those of the others.
    for (GameObject* root : roots)
      for (auto* b : root->GetComponentsInChildren<engine::ui::Button>())
        found.push_back({b->gameObject()->name(), BoxOf(b->gameObject()),
                         b->GetComponentInParent<engine::ui::ScrollView>() != nullptr});
    // An area counts as one solid block that must be on the screen and clear of the buttons. It
    // must therefore not contain buttons of the given roots, or it would overlap its own content.
    for (GameObject* area : areas) found.push_back({area->name(), BoxOf(area), false});
    // Without this, a root with no active buttons would pass unchecked. The assertion leaves this
    // helper, while the calling test goes on.
    ASSERT_FALSE(found.empty()) << what;
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    for (std::size_t i = 0; i < found.size(); ++i) {
      const Box& a = found[i].box;
      if (!found[i].scrolled) {
        EXPECT_TRUE(a.x0 >= -0.5f && a.y0 >= -0.5f && a.x1 <= w + 0.5f && a.y1 <= h + 0.5f)
            << what << ": " << found[i].name << " leaves the screen";
      }
      for (std::size_t j = i + 1; j < found.size(); ++j) {
        const Box& b = found[j].box;
        // A shared edge of up to one pixel is tolerated: with a.x1 = 200, a button starting at 199
        // passes and one at 198 overlaps if the y ranges meet as well. No exception is made for a
        // button inside another button.
        const bool overlap = a.x0 < b.x1 - 1 && b.x0 < a.x1 - 1 && a.y0 < b.y1 - 1 && b.y0 < a.y1 - 1;
        EXPECT_FALSE(overlap) << what << ": " << found[i].name << " overlaps " << found[j].name;
      }
    }
  }
  // Shape and language both go into the name, as in tall-Vietnamese-shop.png, because each shape
  // runs once per language.
  void Shot(const std::string& name) {
    Frames(3);
    render->Screenshot((out / (std::string(GetParam().name) + "-" + GetParam().language + "-" + name + ".png")).string());
  }
  // Drops the test's configuration before the base class shuts down, so that later tests do not
  // read it.
  void TearDown() override {
    RemoteConfigClient::Use(nullptr);
    GameSceneFixture::TearDown();
  }
  engine::RenderSystem* render = nullptr;
  std::filesystem::path out;
};

TEST_P(MenuCommerceScreenshotTest, TheShopAndTheOffersFitTheWindow) {
  GameDatas::StageCurrent(3);
  // Every sale button shows: each offer has popped once and its hero is locked.
  for (BoardID id : {BoardID::saleDrone, BoardID::saleHeroMegan, BoardID::saleHeroCelen, BoardID::saleHeroAutobot,
                     BoardID::saleHeroThrone})
    GameDatas::SetCountPopBoard(id, 1);
  // Places the target time a day ahead, so it has not been reached while the test runs.
  GameDatas::timeTargetDailyGift(DateTime::Now().AddDays(1));
  // Must be in place before the scene loads, as the home page is built with it.
  RemoteConfigClient::Use(std::make_shared<gametest::FixedRemoteConfig>(
      std::map<std::string, nlohmann::json>{{"enabled_item", true}}));
  ASSERT_TRUE(eng().LoadSceneNow("GameMenu"));
  Frames(90);
  // A board left open at the start would lie over the home page in the picture.
  Board_UIs::Instance()->CloseBoard();  // what the start schedule opened
  Frames(2);
  Menu* menu = Menu::Instance();
  Shot("home");
  // The offers beside the page's own corners: the links and the banner.
  engine::Transform* home = &menu->GetTab(2)->transform();
  // The three groups are checked together, so an offer lying on a link or a reward button fails.
  // The banner joins as one block.
  CheckButtons({home->Find("Offers")->gameObject(), home->Find("Links")->gameObject(),
                home->Find("RewardButtons")->gameObject()},
               "home page", {home->Find("Banner")->gameObject()});
  // CheckButtons cannot notice an absent offer, since fewer buttons overlap less. The exact count
  // catches both a missing and an extra one.
  EXPECT_EQ(home->Find("Offers")->gameObject()->GetComponentsInChildren<engine::ui::Button>().size(), 9u)
      << "every offer stands";
  menu->SelectTab(0);
  Shot("shop");
  CheckButtons({menu->GetTab(0)}, "shop page");
  for (const char* board : {"BoardAdsReward", "BoardSaleDrone", "BoardSaleHeroMegan", "BoardSaleHeroCelen",
                            "BoardSaleHeroAutobot", "BoardSaleHeroThrone", "BoardSaleItem", "BoardSaleEquipment",
                            "BoardRemoveAds", "BoardRate"}) {
    Board_UIs::Instance()->OpenBoard(board);
    Shot(board);
    GameObject* b = Board_UIs::Instance()->GetBoard(board);
    // Ends the test before a missing board is handed to CheckButtons.
    ASSERT_TRUE(b && b->activeSelf()) << board;
    CheckButtons({b}, board);
    Board_UIs::Instance()->CloseBoard();
  }
}

// Three shapes in two languages make six runs.
INSTANTIATE_TEST_SUITE_P(Shapes, MenuCommerceScreenshotTest,
                         testing::Values(Shape{"landscape", 1280, 720, "English"}, Shape{"tall", 720, 1280, "English"},
                                         Shape{"square", 900, 900, "English"},
                                         Shape{"landscape", 1280, 720, "Vietnamese"},
                                         Shape{"tall", 720, 1280, "Vietnamese"},
                                         Shape{"square", 900, 900, "Vietnamese"}),
                         [](const testing::TestParamInfo<Shape>& p) {
                           // The shape's name alone occurs twice, and test names must be unique,
                           // so the language is added: tall_English and tall_Vietnamese.
                           return std::string(p.param.name) + "_" + p.param.language;
                         });

}  // namespace
