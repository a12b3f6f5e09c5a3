// The stage's boards drawn over a real stage at a landscape and a tall phone
// shape: each one covers a good part of the picture, and the pictures land in
// build/board-shots for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <engine/render/RenderSystem.h>
#include <engine/ui/UiSystem.h>

#include "GamePlay/Boards/BoardTalentSpin.h"
#include "GamePlay/Items/TalentSpinBox.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/TalentDatabase.h"
#include "Scripts/Others/TimeGame.h"
#include "game/GamePlay/StageBoardFixture.h"

namespace {

struct Shape {
  const char* name;
  int width, height;
};

// Runs each test once per shape. The renderer takes its picture size from the parameter, and Shot
// checks that captures have that width.
class StageBoardsScreenshotTest : public gametest::StageBoardFixture, public testing::WithParamInterface<Shape> {
 public:
  void SetUp() override {
    StageBoardFixture::SetUp();
    engine::RenderOptions r;
    r.headless = true;
    r.window.logicalWidth = GetParam().width;
    r.window.logicalHeight = GetParam().height;
    render = &eng().AddSystem<engine::RenderSystem>(r);
    // The interface is attached to this renderer; without that the boards would not be in the
    // captured pictures.
    eng().GetSystem<engine::ui::UiSystem>()->AttachTo(*render);
    out = std::filesystem::path(ENGINE_SOURCE_DIR) / "build" / "board-shots";
    std::filesystem::create_directories(out);
  }
  // Returns the pixels for comparison and also saves them under the shape and name, such as
  // phone-BoardShop.png.
  std::vector<std::uint32_t> Shot(const std::string& name) {
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    EXPECT_TRUE(render->Capture(pixels, w, h));
    EXPECT_EQ(w, GetParam().width);
    render->Screenshot((out / (std::string(GetParam().name) + "-" + name + ".png")).string());
    return pixels;
  }
  // Gives the share of differing pixels, from 0 to 1: 300000 of 921600 is about 0.33 and passes a
  // limit of 0.3. An empty first picture gives 0, so a failed capture fails the check instead of
  // dividing by zero.
  static double Changed(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
    return a.empty() ? 0.0 : static_cast<double>(n) / static_cast<double>(a.size());
  }
  engine::RenderSystem* render = nullptr;
  std::filesystem::path out;
};

TEST_P(StageBoardsScreenshotTest, EachBoardIsDrawnOverTheStage) {
  Start();
  // Gives the hero up to four lasting talents that are common or its own, so the talent boards
  // have something to show. The count is read anew for each entry.
  for (const auto& r : ResourcesData::GetTalentDatabases())
    if (!r->consume && (r->heroID == HeroID::none || r->heroID == heroID) && GamePlay_Data::GetTalents().size() < 4)
      GamePlay_Data::AddTalent(r->talentID);
  Frames(120);  // the loading doors open
  const std::vector<std::uint32_t> stage = Shot("stage");
  struct Case {
    const char* board;
    double least;  // share of the picture the board must change
  } cases[] = {{"BoardSummaryTalent", 0.3}, {"BoardShop", 0.3}, {"BoardTalentDetail", 0.3},
               {"BoardSummaryArena", 0.3}, {"BoardHeroTalking", 0.05}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.board);
    controller->OpenBoard(c.board);
    Frames(30);
    EXPECT_GT(Changed(stage, Shot(c.board)), c.least);
    // Each board is closed before the next opens, so every picture is compared with the bare stage
    // plus one board.
    controller->CloseBoard(c.board);
    Frames(2);
  }
  // The spin board is opened by picking up its box, not through the controller.
  auto* box = engine::GameObject::Create("Box");
  box->AddComponent<TalentSpinBox>()->Pick();
  Frames(100);  // turning
  EXPECT_GT(Changed(stage, Shot("BoardTalentSpin")), 0.3);
}

INSTANTIATE_TEST_SUITE_P(Shapes, StageBoardsScreenshotTest,
                         testing::Values(Shape{"landscape", 1280, 720}, Shape{"phone", 720, 1280}),
                         [](const testing::TestParamInfo<Shape>& p) { return std::string(p.param.name); });

}  // namespace
