// Rect placement on several screens, and the layout groups.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Screen-point rectangle of an element: bottom-left and top-right corners.
struct ScreenBox {
  float x0, y0, x1, y1;
};
// Takes corners 0 and 2 of the four, the bottom-left and top-right ones, and passes them through
// the canvas. The box is therefore in screen points whatever scale or world units the canvas uses.
// Two opposite corners are enough only for an element that is not rotated.
ScreenBox BoxOf(RectTransform* rt, Canvas* c) {
  Vector3 w[4];
  rt->GetWorldCorners(w);
  const Vector2 a = c->WorldToScreen(w[0]), b = c->WorldToScreen(w[2]);
  return {a.x, a.y, b.x, b.y};
}

class UiLayout : public uitest::UiFixture {};

}  // namespace

// In each row the anchors give a place on the screen, the offset moves the pivot from there, and
// the size extends around the pivot. For the bottom-right row the pivot lands at (1024 - 5, 0 + 5)
// = (1019, 5). A 40 x 40 box with its pivot in that corner spans 979 to 1019 across and 5 to 45
// up.
TEST_F(UiLayout, AnchorsAndPivotsOnSeveralScreens) {
  struct Case {
    const char* name;
    Vector2 screen;
    Canvas::ScaleMode mode;
    float match;
    // The size is added to the span between the anchors, so with stretched anchors a negative size
    // makes margins: 800 - 40 = 760 wide, centred, gives 20 to 780.
    Vector2 anchorMin, anchorMax, pivot, pos, size;
    ScreenBox want;
  };
  const Vector2 C{0.5f, 0.5f};
  const auto K = Canvas::ScaleMode::ConstantPixelSize;
  const auto S = Canvas::ScaleMode::ScaleWithScreenSize;
  const Case cases[] = {
      {"centred", {800, 600}, K, 0, C, C, C, {0, 0}, {100, 50}, {350, 275, 450, 325}},
      {"centred, moved", {800, 600}, K, 0, C, C, C, {10, -20}, {100, 50}, {360, 255, 460, 305}},
      {"top-left corner, pivot top-left", {800, 600}, K, 0, {0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 50}, {20, 520, 120, 570}},
      {"bottom-right, pivot bottom-right", {1024, 768}, K, 0, {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {40, 40}, {979, 5, 1019, 45}},
      {"stretched with margins", {800, 600}, K, 0, {0, 0}, {1, 1}, C, {0, 0}, {-40, -20}, {20, 10, 780, 590}},
      {"stretched across the top", {640, 480}, K, 0, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, {0, 420, 640, 480}},
      // Reference 1280x720 on a 640x360 screen: everything at half size.
      {"scaled down by width", {640, 360}, S, 0, C, C, C, {100, 0}, {200, 100}, {320 + 50 - 50, 155, 420, 205}},
      // 1280x720 reference on 1280x1440 matching height: scale 2.
      {"scaled up by height", {1280, 1440}, S, 1, {0, 0}, {0, 0}, {0, 0}, {10, 10}, {50, 50}, {20, 20, 120, 120}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui_->screenSize = c.screen;
    Canvas* cv = MakeCanvas();
    cv->scaleMode = c.mode;
    // Match 0 takes the width ratio, 640 / 1280 = 0.5, and match 1 the height ratio, 1440 / 720 =
    // 2. Rows with a constant pixel size keep one unit to one screen point, and the reference
    // resolution set below has no effect on them.
    cv->matchWidthOrHeight = c.match;
    cv->referenceResolution = {1280, 720};
    // The canvas takes up the case's screen size and scale in this pass, so it has to come before
    // the element is measured.
    ui_->UpdateLayout();
    auto* rt = MakeRect("e", cv->transform(), {0, 0}, {1, 1});
    // No layout pass follows these setters. BoxOf reads the corners straight away, so each setter
    // must show in the rect at once.
    rt->anchors(c.anchorMin, c.anchorMax);
    rt->pivot(c.pivot);
    rt->sizeDelta(c.size);
    rt->anchoredPosition(c.pos);
    const ScreenBox b = BoxOf(rt, cv);
    EXPECT_NEAR(b.x0, c.want.x0, 0.01f);
    EXPECT_NEAR(b.y0, c.want.y0, 0.01f);
    EXPECT_NEAR(b.x1, c.want.x1, 0.01f);
    EXPECT_NEAR(b.y1, c.want.y1, 0.01f);
    GameObject::Destroy(cv->gameObject());
    Frame();
  }
}

// Expand keeps the whole reference area on every screen shape; Shrink fills the screen with it.
TEST_F(UiLayout, ExpandAndShrinkTakeTheSmallerOrLargerRatio) {
  // The canvas size is the screen divided by the scale. For 1024x768 the ratios to the reference
  // are 0.8 across and 1.067 up. Expand takes 0.8 and gets 1280 x 960, while Shrink takes 1.067
  // and gets 960 x 720.
  struct Case {
    Vector2 screen;
    Canvas::ScreenMatchMode mode;
    Vector2 canvasSize;
  };
  const auto E = Canvas::ScreenMatchMode::Expand;
  const auto Sh = Canvas::ScreenMatchMode::Shrink;
  const Case cases[] = {
      {{1560, 720}, E, {1560, 720}},   // wider: the height holds, more width
      {{1024, 768}, E, {1280, 960}},   // 4:3: the width holds, more height
      {{720, 1280}, E, {1280, 2275.56f}},
      {{2560, 1440}, E, {1280, 720}},  // the same shape, larger: scaled
      {{1560, 720}, Sh, {1280, 590.77f}},
      {{1024, 768}, Sh, {960, 720}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
    ui_->screenSize = c.screen;
    Canvas* cv = MakeCanvas();
    cv->scaleMode = Canvas::ScaleMode::ScaleWithScreenSize;
    cv->screenMatchMode = c.mode;
    cv->matchWidthOrHeight = 0.5f;  // not read in these modes
    cv->referenceResolution = {1280, 720};
    ui_->UpdateLayout();
    // The rect is in canvas units, not screen points, so it shows the scale that was chosen.
    const Vector2 size = cv->rectTransform()->rect().size();
    EXPECT_NEAR(size.x, c.canvasSize.x, 0.05f);
    EXPECT_NEAR(size.y, c.canvasSize.y, 0.05f);
    GameObject::Destroy(cv->gameObject());
    Frame();
  }
}

TEST_F(UiLayout, ChildrenFollowAResizedScreenAtTheNextPass) {
  Canvas* cv = MakeCanvas();
  auto* rt = MakeRect("corner", cv->transform(), {0, 0}, {10, 10});
  rt->anchors({1, 1}, {1, 1});
  rt->pivot({1, 1});
  rt->anchoredPosition({0, 0});
  // Measured before any Frame: the new canvas already fills the fixture's 800-wide screen.
  EXPECT_NEAR(BoxOf(rt, cv).x1, 800, 0.01f);
  // This only stores the new size. The element moves when the next Frame lays the canvas out.
  ui_->screenSize = {1000, 500};
  Frame();
  const ScreenBox b = BoxOf(rt, cv);
  EXPECT_NEAR(b.x1, 1000, 0.01f);
  EXPECT_NEAR(b.y1, 500, 0.01f);
  // The anchored position is an offset from the anchor, so it stays zero while the corner it hangs
  // on moves.
  EXPECT_EQ(rt->anchoredPosition(), Vector2(0, 0));
}

// The local position and the anchored position describe one placement, so a write to the first
// must show in the second: (5 + 7, 5 - 3) = (12, 2). The second check, after a Frame, makes sure
// that the layout pass does not put the element back.
TEST_F(UiLayout, MovingTheTransformShowsInAnchoredPosition) {
  Canvas* cv = MakeCanvas();
  auto* rt = MakeRect("e", cv->transform(), {5, 5}, {10, 10});
  Vector3 lp = rt->transform()->localPosition();
  rt->transform()->localPosition({lp.x + 7, lp.y - 3, lp.z});
  EXPECT_EQ(rt->anchoredPosition(), Vector2(12, 2));
  Frame();
  EXPECT_EQ(rt->anchoredPosition(), Vector2(12, 2));
}

TEST_F(UiLayout, VerticalGroupWithFitterStacksRowsTopDown) {
  Canvas* cv = MakeCanvas();
  auto* list = MakeRect("list", cv->transform(), {0, 0}, {200, 10});
  // Anchors and pivot both sit at the top middle, so the list hangs from the screen's top edge at
  // 600 and the fitter can only make it grow downwards. Across, it spans 300 to 500.
  list->anchors({0.5f, 1}, {0.5f, 1});
  list->pivot({0.5f, 1});
  auto* g = list->gameObject()->AddComponent<VerticalLayoutGroup>();
  // The first two values are the sides and the last two the top and bottom, as the 5s in the x
  // checks and the 10s in the height sum show.
  g->padding = {5, 5, 10, 10};
  g->spacing = 4;
  // The group sets the row widths here, so rows made 50 wide end up 200 - 5 - 5 = 190. Their
  // heights are not controlled and stay at 30, 40 and 50.
  g->childControlWidth = true;
  g->childForceExpandWidth = true;
  list->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
  RectTransform* rows[3];
  for (int i = 0; i < 3; ++i) rows[i] = MakeRect("row" + std::to_string(i), list->transform(), {0, 0}, {50, 30.0f + 10.0f * static_cast<float>(i)});
  // At 500 high this row would upset both the fitted height and the row places if an inactive
  // child were counted.
  auto* hidden = MakeRect("hidden", list->transform(), {0, 0}, {50, 500});
  hidden->gameObject()->SetActive(false);
  Frame();
  // Height: 10 + 30 + 4 + 40 + 4 + 50 + 10.
  EXPECT_NEAR(list->rect().height, 148, 0.01f);
  float top = 600 - 10;
  for (int i = 0; i < 3; ++i) {
    const ScreenBox b = BoxOf(rows[i], cv);
    EXPECT_NEAR(b.y1, top, 0.01f) << i;
    EXPECT_NEAR(b.x0, 300 + 5, 0.01f) << i;
    EXPECT_NEAR(b.x1, 500 - 5, 0.01f) << i;
    // The next row starts below this one's own height and the spacing, so the tops are 590, 556
    // and 512.
    top -= 30.0f + 10.0f * static_cast<float>(i) + 4.0f;
  }
  // A row made active later joins the list at its sibling place.
  hidden->gameObject()->SetActive(true);
  // The row was created last, so without this it would join at the bottom. As first child it
  // pushes the old first row down by its 500 and the spacing of 4.
  hidden->transform()->SetSiblingIndex(0);
  Frame();
  EXPECT_NEAR(BoxOf(hidden, cv).y1, 590, 0.01f);
  EXPECT_NEAR(BoxOf(rows[0], cv).y1, 590 - 504, 0.01f);
}

TEST_F(UiLayout, HorizontalGroupAlignmentAndExpansion) {
  struct Case {
    Alignment align;
    bool expand;
    float firstX;  // left edge of the first child, in the group's space (group is 300 wide, left at 0)
    float secondX;
  };
  // Two children of 60 leave 180 of the 300 free. Without expansion they stay together and the
  // alignment shifts the pair by 0, 90 or 180. With expansion each gets a slot of 60 + 90 = 150
  // and is aligned inside it, so a centred child starts at (150 - 60) / 2 = 45 and the next at
  // 195.
  const Case cases[] = {{Alignment::UpperLeft, false, 0, 60},
                        {Alignment::MiddleCenter, false, 90, 150},
                        {Alignment::LowerRight, false, 180, 240},
                        {Alignment::UpperLeft, true, 0, 150},
                        {Alignment::MiddleCenter, true, 45, 195}};
  for (const Case& c : cases) {
    Canvas* cv = MakeCanvas();
    auto* row = MakeRect("row", cv->transform(), {0, 0}, {300, 100});
    auto* g = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    g->childAlignment = c.align;
    g->childForceExpandWidth = c.expand;
    g->spacing = 0;
    auto* a = MakeRect("a", row->transform(), {0, 0}, {60, 20});
    auto* b = MakeRect("b", row->transform(), {0, 0}, {60, 20});
    Frame();
    // Positions are taken from the row's own left edge, so they do not depend on where the row
    // sits on the screen.
    const float left = BoxOf(row, cv).x0;
    EXPECT_NEAR(BoxOf(a, cv).x0 - left, c.firstX, 0.01f) << static_cast<int>(c.align) << c.expand;
    EXPECT_NEAR(BoxOf(b, cv).x0 - left, c.secondX, 0.01f) << static_cast<int>(c.align) << c.expand;
    EXPECT_NEAR(BoxOf(a, cv).x1 - BoxOf(a, cv).x0, 60, 0.01f);  // sizes are not controlled
    GameObject::Destroy(cv->gameObject());
    Frame();
  }
}

TEST_F(UiLayout, GridFillsRowsAndSizesCells) {
  Canvas* cv = MakeCanvas();
  auto* grid = MakeRect("grid", cv->transform(), {0, 0}, {230, 10});
  auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
  // The cell size replaces the children's own 1 x 1. The grid's width stays as made and decides
  // the columns, while the fitter replaces its height of 10.
  g->cellSize = {50, 40};
  g->spacing = {10, 5};
  g->padding = {5, 5, 5, 5};
  grid->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
  RectTransform* cells[7];
  for (int i = 0; i < 7; ++i) cells[i] = MakeRect("c", grid->transform(), {0, 0}, {1, 1});
  Frame();
  // 230 wide: (230 - 10 + 10) / 60 = 3 columns; 7 cells -> 3 rows.
  EXPECT_NEAR(grid->rect().height, 5 + 40 * 3 + 5 * 2 + 5, 0.01f);
  const ScreenBox g0 = BoxOf(grid, cv);
  // Index 4 is 1 * 3 + 1. The column step is 50 + 10 = 60 and the row step 40 + 5 = 45, each added
  // to the padding of 5. The row offset is measured from the top edge because rows fill downwards.
  const ScreenBox c4 = BoxOf(cells[4], cv);  // row 1, column 1
  EXPECT_NEAR(c4.x0 - g0.x0, 5 + 60, 0.01f);
  EXPECT_NEAR(g0.y1 - c4.y1, 5 + 45, 0.01f);
  EXPECT_NEAR(c4.x1 - c4.x0, 50, 0.01f);
  EXPECT_NEAR(c4.y1 - c4.y0, 40, 0.01f);
}

// The shape decides the direction: 510 / 200 = 2.55 is above the aspect of 1.2, while 300 / 410
// and 300 / 300 are below it. The spacing comes off before the fraction is applied, so the wide
// first pane is (510 - 10) * 0.4 = 200. When stacked, the first pane is the upper one: (410 - 10)
// * 0.4 = 160 high, from 250 to 410.
TEST_F(UiLayout, SplitPanesSitSideBySideOnAWideRectAndStackOnATallOne) {
  struct Case {
    Vector2 size;
    bool sideBySide;
    ScreenBox first, second;  // relative to the split's bottom-left corner
  };
  // 40 % for the first pane, 10 units between the panes.
  const Case cases[] = {
      {{510, 200}, true, {0, 0, 200, 200}, {210, 0, 510, 200}},
      {{300, 410}, false, {0, 250, 300, 410}, {0, 0, 300, 240}},
      {{300, 300}, false, {0, 184, 300, 300}, {0, 0, 300, 174}},  // square: below the aspect of 1.2
  };
  for (const Case& c : cases) {
    Canvas* cv = MakeCanvas();
    auto* split = MakeRect("split", cv->transform(), {0, 0}, c.size);
    auto* g = split->gameObject()->AddComponent<SplitLayoutGroup>();
    g->sideBySideAspect = 1.2f;
    g->firstFraction = 0.4f;
    g->spacing = 10;
    // The group sets both the width and the height of the panes, so the 1 x 1 given here does not
    // survive the Frame.
    RectTransform* a = MakeRect("a", split->transform(), {0, 0}, {1, 1});
    RectTransform* b = MakeRect("b", split->transform(), {0, 0}, {1, 1});
    Frame();
    EXPECT_EQ(g->sideBySide(*split), c.sideBySide);
    const ScreenBox s = BoxOf(split, cv), ba = BoxOf(a, cv), bb = BoxOf(b, cv);
    for (const auto& [box, want] : {std::pair{ba, c.first}, std::pair{bb, c.second}}) {
      EXPECT_NEAR(box.x0 - s.x0, want.x0, 0.01f) << c.size.x << "x" << c.size.y;
      EXPECT_NEAR(box.y0 - s.y0, want.y0, 0.01f) << c.size.x << "x" << c.size.y;
      EXPECT_NEAR(box.x1 - s.x0, want.x1, 0.01f) << c.size.x << "x" << c.size.y;
      EXPECT_NEAR(box.y1 - s.y0, want.y1, 0.01f) << c.size.x << "x" << c.size.y;
    }
    GameObject::Destroy(cv->gameObject());
    Frame();
  }
}

TEST_F(UiLayout, LabelWrapsAlignsAndLaysOutOnlyOnChange) {
  Canvas* cv = MakeCanvas();
  auto* rt = MakeRect("label", cv->transform(), {0, 0}, {100, 100});
  auto* l = rt->gameObject()->AddComponent<Label>();
  l->fontSize = 20;  // glyphs 10 wide, lines 24 high
  l->text("aaaa bbbb cccc");
  Frame();
  EXPECT_EQ(l->lineCount(), 2);  // "aaaa bbbb " fits 100 exactly; "cccc" wraps
  // Drawing frame after frame does not lay the text out again.
  ui_->BuildMesh();
  // Read after a first mesh build, so the initial layout is already in the count and any later
  // rise means an extra one.
  const int n = l->layoutCount();
  for (int i = 0; i < 10; ++i) {
    Frame();
    ui_->BuildMesh();
  }
  EXPECT_EQ(l->layoutCount(), n);
  l->text("aaaa bbbb cccc");  // same text: nothing to do
  ui_->BuildMesh();
  EXPECT_EQ(l->layoutCount(), n);
  l->text("<size=40>aaaa</size>\nb");
  ui_->BuildMesh();
  ui_->BuildMesh();
  // Two builds after one change of text cost a single layout: the first does the work and the
  // second finds it done.
  EXPECT_EQ(l->layoutCount(), n + 1);
  EXPECT_EQ(l->lineCount(), 2);
  // A line is 1.2 times its size high and a glyph half its size wide, so the line at 40 gives 48
  // and 4 * 20 = 80, and the one at 20 adds 24.
  EXPECT_NEAR(l->preferredHeight(), 48 + 24, 0.01f);
  EXPECT_NEAR(l->preferredWidth(), 80, 0.01f);
  // With wrapping off, the text can only fit by shrinking. At the label's size of 20 the 20 glyphs
  // would need 200, and at 10 they need 20 * 5 = 100. That size lies inside the limits of 4 and
  // 40, so neither limit decides the result.
  l->wrap = false;
  l->bestFit = true;
  l->minSize = 4;
  l->maxSize = 40;
  l->text("abcdefghijklmnopqrst");  // 20 glyphs: fits 100 wide at size 10
  Frame();
  EXPECT_FLOAT_EQ(l->shownSize(), 10.0f);
}

TEST_F(UiLayout, ACameraCanvasFindsItsCameraByIdAndWorksInItsWorldUnits) {
  auto* camObject = engine::GameObject::Create("UICamera");
  camObject->transform().position({1000, 1000, 0});
  auto* cam = camObject->AddComponent<engine::Camera>("ui");
  // The orthographic size is half the height of the view, so the screen shows ten world units from
  // bottom to top.
  cam->orthographicSize = 5;
  auto* c = MakeCanvas();
  c->renderMode = engine::ui::Canvas::RenderMode::ScreenSpaceCamera;
  // The text must equal the id given to the camera component above. The canvas has no pointer to
  // the camera.
  c->cameraId = "ui";
  auto* rt = MakeRect("Element", c->transform(), {0, 0}, {10, 10});
  ui_->UpdateLayout();
  // The screen's centre is the camera's place; 600 screen points are ten world units.
  const engine::Vector3 at = rt->transform()->position();
  EXPECT_NEAR(at.x, 1000.0f, 1e-3f);
  EXPECT_NEAR(at.y, 1000.0f, 1e-3f);
  // Screen point (0, 0) is the bottom-left corner: 5 units below the camera, and 5 * 800 / 600 =
  // 6.667 units to its left.
  const engine::Vector3 corner = c->ScreenToWorld({0, 0});
  EXPECT_NEAR(corner.y, 995.0f, 1e-3f);
  EXPECT_NEAR(corner.x, 1000.0f - 5.0f * 800.0f / 600.0f, 1e-3f);
  // No camera of that id: the canvas lies on the screen's points.
  c->cameraId = "none";
  // The same element moves back at this pass, to the middle of the 800-point screen, so the camera
  // is looked up again and not kept from the first pass.
  ui_->UpdateLayout();
  EXPECT_NEAR(rt->transform()->position().x, 400.0f, 1e-3f);
}
