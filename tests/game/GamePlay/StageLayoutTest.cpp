// The stage's and the start screen's interface at the window shapes players use: a 16:9 screen, a tall
// phone turned sideways (19.5:9), a 4:3 screen, and a window resized after the
// start. Every element is on the screen, and no two overlap unless they are
// meant to (a badge on its own button, a hint over the button it stands for).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <engine/render/Camera.h>
#include <engine/render/RenderSystem.h>
#include <engine/render/Screen.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Label.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/Selectable.h>
#include <engine/ui/UiSystem.h>

#include "GamePlay/Joystick/Joystick.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "game/GamePlay/StageBoardFixture.h"

namespace {

struct Shape {
  const char* name;
  int width, height;
  int resizeTo[2];  // {0, 0}: no resize
  const char* language;
};

struct Box {
  std::string path;
  engine::GameObject* object;
  engine::Rect rect;  // screen points
};

std::string PathOf(engine::GameObject* o) {
  std::string path = o->name();
  for (engine::Transform* t = o->transform().parent(); t && !t->gameObject()->GetComponent<engine::ui::Canvas>();
       t = t->parent())
    path = t->gameObject()->name() + "/" + path;
  return path;
}

bool IsAncestor(engine::GameObject* a, engine::GameObject* b) {
  for (engine::Transform* t = b->transform().parent(); t; t = t->parent())
    if (t->gameObject() == a) return true;
  return false;
}

// Parts of one control (a button's icon, fill and badge) have that control as
// their nearest common ancestor; separate elements meet in a panel, a plain
// container or the canvas.
bool PartsOfOneControl(engine::GameObject* a, engine::GameObject* b) {
  for (engine::Transform* t = a->transform().parent(); t; t = t->parent())
    if (IsAncestor(t->gameObject(), b)) return t->gameObject()->GetComponent<engine::ui::Selectable>() != nullptr;
  return false;
}

engine::Rect ScreenRect(engine::GameObject* o) {
  auto* canvas = o->GetComponentInParent<engine::ui::Canvas>();
  auto* rect = o->GetComponent<engine::ui::RectTransform>();
  engine::Vector3 c[4];
  rect->GetWorldCorners(c);
  const engine::Vector2 a = canvas->rootCanvas()->WorldToScreen(c[0]);
  const engine::Vector2 b = canvas->rootCanvas()->WorldToScreen(c[2]);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// The control a part belongs to (a button's text: the button), else the part itself.
engine::GameObject* ControlOf(engine::GameObject* o) {
  for (engine::Transform* t = &o->transform(); t; t = t->parent())
    if (t->gameObject()->GetComponent<engine::ui::Selectable>()) return t->gameObject();
  return o;
}

bool SameRect(const engine::Rect& a, const engine::Rect& b) {
  return std::abs(a.x - b.x) <= 2 && std::abs(a.y - b.y) <= 2 && std::abs(a.width - b.width) <= 2 &&
         std::abs(a.height - b.height) <= 2;
}

bool IsText(engine::GameObject* o) { return o->GetComponent<engine::ui::Label>() != nullptr; }

bool Contains(const engine::Rect& outer, const engine::Rect& inner) {
  return inner.x >= outer.x - 1 && inner.y >= outer.y - 1 && inner.x + inner.width <= outer.x + outer.width + 1 &&
         inner.y + inner.height <= outer.y + outer.height + 1;
}

// The visible elements under `root`: buttons, texts that show something, and pictures.
std::vector<Box> Elements(engine::GameObject* root) {
  std::vector<Box> out;
  for (auto* g : root->GetComponentsInChildren<engine::ui::Graphic>(false)) {
    engine::GameObject* o = g->gameObject();
    if (!o->activeInHierarchy() || g->color().a < 0.05f) continue;
    if (auto* label = o->GetComponent<engine::ui::Label>(); label && label->text().empty()) continue;
    const engine::Rect r = ScreenRect(o);
    if (r.width < 1 || r.height < 1) continue;
    out.push_back({PathOf(o), o, r});
  }
  return out;
}
// Faults: elements off the screen, and overlapping pairs that are not nested or allowed
// (`allowed`: pairs of control names, a button's parts counting as the button).
std::vector<std::string> Faults(const std::vector<Box>& boxes,
                                       const std::set<std::pair<std::string, std::string>>& allowed) {
  std::vector<std::string> faults;
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  for (const Box& b : boxes)
    if (b.rect.x < -1 || b.rect.y < -1 || b.rect.x + b.rect.width > w + 1 || b.rect.y + b.rect.height > h + 1)
      faults.push_back(b.path + " leaves the screen");
  // A text fits its own rect (wrapped texts in its height, single lines in its width).
  for (const Box& b : boxes)
    if (auto* label = b.object->GetComponent<engine::ui::Label>(); label && !label->bestFit) {
      const engine::Vector2 size = label->rectTransform()->rect().size();
      if (label->wrap ? label->preferredHeight() > size.y + 2 : label->preferredWidth() > size.x + 2)
        faults.push_back(b.path + " runs out of its rect (\"" + label->text() + "\")");
    }
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const Box &a = boxes[i], &b = boxes[j];
      if (IsAncestor(a.object, b.object) || IsAncestor(b.object, a.object)) continue;
      if (PartsOfOneControl(a.object, b.object)) continue;
      // Alternatives in one place (free or by video, done), one shown at a time.
      if (SameRect(ScreenRect(ControlOf(a.object)), ScreenRect(ControlOf(b.object)))) continue;
      // A picture wholly over another is layering (a star in its frame, an icon on its panel);
      // a text is only ever laid over what it belongs to.
      if (!IsText(a.object) && !IsText(b.object) && (Contains(a.rect, b.rect) || Contains(b.rect, a.rect))) continue;
      const float ox = std::min(a.rect.x + a.rect.width, b.rect.x + b.rect.width) - std::max(a.rect.x, b.rect.x);
      const float oy = std::min(a.rect.y + a.rect.height, b.rect.y + b.rect.height) - std::max(a.rect.y, b.rect.y);
      if (ox <= 1 || oy <= 1) continue;
      const std::string ca = ControlOf(a.object)->name(), cb = ControlOf(b.object)->name();
      if (allowed.count({ca, cb}) || allowed.count({cb, ca})) continue;
      faults.push_back(a.path + " overlaps " + b.path);
    }
  return faults;
}

// The picture, under build/layout-shots, for a person to look at.
void SaveShot(engine::RenderSystem* render, const char* shape, const std::string& what) {
  const auto dir = std::filesystem::path(ENGINE_SOURCE_DIR) / "build" / "layout-shots";
  std::filesystem::create_directories(dir);
  render->Screenshot((dir / (std::string(shape) + "-" + what + ".png")).string());
}

// A renderer of the shape's size, and the shape's language for the scene about to be built.
engine::RenderSystem* AddRenderer(engine::Engine& e, const Shape& shape) {
  language::LanguageManager::language(shape.language);
  engine::RenderOptions r;
  r.headless = true;
  r.window.logicalWidth = r.window.width = shape.width;
  r.window.logicalHeight = r.window.height = shape.height;
  auto* render = &e.AddSystem<engine::RenderSystem>(r);
  e.GetSystem<engine::ui::UiSystem>()->AttachTo(*render);
  return render;
}

void ResizeTo(const Shape& shape) {
  if (shape.resizeTo[0] <= 0) return;
  engine::Screen::SetResolution(shape.resizeTo[0], shape.resizeTo[1]);
  engine::Screen::SetWindowSize(shape.resizeTo[0], shape.resizeTo[1]);
}

class StageLayoutTest : public gametest::StageBoardFixture, public testing::WithParamInterface<Shape> {
 public:
  void SetUp() override {
    StageBoardFixture::SetUp();
    render = AddRenderer(eng(), GetParam());
  }
  void StartAtShape() {
    Options o;
    o.stage = 3;  // the first stage with every counter and the talent video
    Start(o);
    Frames(120);  // the loading doors open
    ResizeTo(GetParam());
    Frames(2);
  }
  void Save(const std::string& what) { SaveShot(render, GetParam().name, what); }
  engine::RenderSystem* render = nullptr;
};

TEST_P(StageLayoutTest, TheHudHoldsTogether) {
  StartAtShape();
  auto* hud = engine::GameObject::Find("CanvasGamePlay");
  ASSERT_NE(hud, nullptr);
  const std::vector<Box> boxes = Elements(hud);
  std::set<std::string> found;
  for (const Box& b : boxes) found.insert(b.path);
  for (const char* part : {"ButtonPause", "TopBar/KillsIcon", "TopBar/Kills", "TopBar/Time", "TopBar/GoldIcon",
                           "TopBar/Gold", "TopBar/ExpBack", "TopBar/ExpBack/LevelBadge", "ButtonSkillHero",
                           "SideVideo/ButtonVideoTalent", "SideVideo/ButtonVideoTalent/Text"})
    EXPECT_TRUE(found.count(part)) << part << " is on the screen";
  EXPECT_EQ(Faults(boxes, {}), std::vector<std::string>{});
  Save("hud");
  if (GetParam().resizeTo[0] > 0) return;  // the stick's rest place is set when the stage is built
  // The stick rests wholly inside the screen, clear of the left edge.
  auto* stick = Joystick::Instance();
  ASSERT_NE(stick, nullptr);
  const auto* cam = stick->camView;
  ASSERT_NE(cam, nullptr);
  const float halfWidth = cam->orthographicSize * static_cast<float>(engine::Screen::width()) /
                          static_cast<float>(engine::Screen::height());
  const float x = stick->transform()->position().x - cam->transform()->position().x;
  EXPECT_GT(x - 1.5f, -halfWidth) << "the base (about 1.3 units across its radius) is not cut";
}

TEST_P(StageLayoutTest, EveryStageBoardHoldsTogether) {
  StartAtShape();
  for (const char* name : {"BoardSelectTalent", "BoardReborn", "BoardVictory", "BoardDefeat", "BoardSummaryTalent",
                           "BoardTalentDetail", "BoardShop", "BoardSummaryArena", "BoardSummaryNormalTournament"}) {
    SCOPED_TRACE(name);
    controller->OpenBoard(name);
    Frames(40);
    engine::GameObject* board = Board_UIs::Instance()->GetBoard(name);
    ASSERT_NE(board, nullptr);
    const std::vector<Box> boxes = Elements(board);
    EXPECT_GT(boxes.size(), 2u);
    Save(name);
    // A picked card's check mark takes the place of its two buttons.
    const std::set<std::pair<std::string, std::string>> allowed = {{"Selected", "ButtonSelect"},
                                                                   {"Selected", "ButtonWatchVideo"}};
    for (const auto& f : Faults(boxes, allowed)) ADD_FAILURE() << f;
    controller->CloseBoard(name);
    Frames(30);
  }
}

// The start screen with its privacy board, the first thing a new player sees.
class StartLayoutTest : public gametest::GameSceneFixture, public testing::WithParamInterface<Shape> {
 public:
  void SetUp() override {
    GameSceneFixture::SetUp();
    render = AddRenderer(eng(), GetParam());
  }
  engine::RenderSystem* render = nullptr;
};

TEST_P(StartLayoutTest, TheStartScreenAndThePrivacyBoardHoldTogether) {
  ASSERT_TRUE(eng().LoadSceneNow("GameStart"));
  Frames(90);
  ResizeTo(GetParam());
  Frames(2);
  ASSERT_TRUE(Board_UIs::Instance()->IsBoardOpening("BoardPolicy")) << "a new player has not accepted yet";
  // The backdrop, its glows and the ground lie behind everything and may run past the edges.
  const std::set<std::string> behind = {"Backdrop", "GlowLeft", "GlowRight", "Ground"};
  std::vector<Box> screen;
  std::set<std::string> found;
  for (const Box& b : Elements(engine::GameObject::Find("CanvasStart"))) {
    found.insert(b.path);
    if (!behind.count(b.path)) screen.push_back(b);
  }
  for (const char* part : {"Backdrop", "Ground", "Title", "ButtonContinue", "ButtonMoreGame", "Version"})
    EXPECT_TRUE(found.count(part)) << part;
  // The title's shadow lies under it; the figures stand on the ground.
  EXPECT_EQ(Faults(screen, {{"TitleShadow", "Title"}}), std::vector<std::string>{});
  EXPECT_EQ(Faults(Elements(Board_UIs::Instance()->GetBoard("BoardPolicy")), {}), std::vector<std::string>{});
  SaveShot(render, GetParam().name, "start");
}

// Each shape in both languages: the longer texts of one must not run out of their places either.
const auto kShapes = testing::Values(
    Shape{"wide", 1280, 720, {0, 0}, "English"}, Shape{"phoneSideways", 1560, 720, {0, 0}, "English"},
    Shape{"square", 1024, 768, {0, 0}, "English"}, Shape{"resized", 1280, 720, {1440, 1080}, "English"},
    Shape{"wideVi", 1280, 720, {0, 0}, "Vietnamese"}, Shape{"phoneSidewaysVi", 1560, 720, {0, 0}, "Vietnamese"},
    Shape{"squareVi", 1024, 768, {0, 0}, "Vietnamese"}, Shape{"resizedVi", 1280, 720, {1440, 1080}, "Vietnamese"});
std::string ShapeName(const testing::TestParamInfo<Shape>& p) { return p.param.name; }
INSTANTIATE_TEST_SUITE_P(Shapes, StageLayoutTest, kShapes, ShapeName);
INSTANTIATE_TEST_SUITE_P(Shapes, StartLayoutTest, kShapes, ShapeName);

}  // namespace
