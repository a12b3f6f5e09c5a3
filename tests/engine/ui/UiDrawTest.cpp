// What the canvases draw, read back from headless screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "UiTestSupport.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TtfUiFont.h"

using namespace engine;
using namespace engine::ui;

namespace {

struct Px {
  int r, g, b;
};
// Pixels lie row by row from the top, w to a row, with red in bits 16 to 23, green in 8 to 15 and
// blue in 0 to 7; alpha is dropped. The caller keeps x and y inside the image.
Px At(const std::vector<std::uint32_t>& argb, int w, int x, int y) {
  const std::uint32_t p = argb[static_cast<std::size_t>(y * w + x)];
  return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}
// Each channel may be off by up to 11, which leaves room for rounding and blending but still tells
// the test colours apart.
bool Near(Px p, int r, int g, int b) { return std::abs(p.r - r) < 12 && std::abs(p.g - g) < 12 && std::abs(p.b - b) < 12; }

// Renders a canvas through a real RenderSystem at 1280 by 720. A test builds its rects, calls
// Capture once they are in place, then probes single pixels with P.
class UiDraw : public uitest::UiFixture {
 public:
  void SetUp() override {
    UiFixture::SetUp();
    // Screen is shared state, so it is reset here and again in TearDown to keep one test's values
    // out of the next.
    Screen::Reset();
    ui_->screenSize = {1280, 720};
    render_ = &eng().AddSystem<RenderSystem>();
    ui_->AttachTo(*render_);
    UiFont::SetDefault(&TtfUiFont::Shared());
  }
  void TearDown() override {
    UiFixture::TearDown();
    Screen::Reset();
  }
  // What origin means depends on the method: in these tests 2 is the top and 0 the bottom for
  // Radial360, 0 is the left for Horizontal, and 1 is the top for Vertical.
  Image* Filled(Transform* parent, Vector2 pos, Vector2 size, Image::FillMethod m, int origin, float amount, Color c) {
    auto* rt = MakeRect("fill", parent, pos, size);
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->type = Image::Type::Filled;
    img->fillMethod = m;
    img->fillOrigin = origin;
    img->fillAmount(amount);
    img->color(c);
    return img;
  }
  // Runs a frame first so that changes made since the last capture are drawn, then replaces px_,
  // w_ and h_. P reads those, so it needs a successful Capture before it.
  bool Capture() {
    Frame();
    return render_->Capture(px_, w_, h_);
  }
  Px P(int x, int y) { return At(px_, w_, x, y); }

  RenderSystem* render_ = nullptr;
  std::vector<std::uint32_t> px_;
  int w_ = 0, h_ = 0;
};

}  // namespace

TEST_F(UiDraw, FillAmountsCoverTheExpectedParts) {
  Canvas* cv = MakeCanvas();
  // Centre of the canvas is target pixel (640, 360); y up in canvas units.
  Filled(cv->transform(), {-400, 0}, {200, 200}, Image::FillMethod::Radial360, 2, 0.25f, Color::red());
  Filled(cv->transform(), {0, 0}, {200, 200}, Image::FillMethod::Radial360, 0, 0.75f, Color::green());
  Filled(cv->transform(), {400, 100}, {200, 40}, Image::FillMethod::Horizontal, 0, 0.5f, {1, 1, 0, 1});
  Filled(cv->transform(), {400, -100}, {40, 200}, Image::FillMethod::Vertical, 1, 0.5f, {0, 1, 1, 1});
  ASSERT_TRUE(Capture());
  // The probe positions below are worked out for this width. The canvas point (400, 100), for
  // example, lands on pixel (640 + 400, 360 - 100) = (1040, 260).
  ASSERT_EQ(w_, 1280);
  struct Probe {
    const char* what;
    int x, y;
    bool filled;
    Px colour;
  };
  const Px red{255, 0, 0}, green{0, 255, 0}, yellow{255, 255, 0}, cyan{0, 255, 255};
  const Probe probes[] = {
      // A quarter from the top, clockwise: the upper right quadrant only.
      {"radial 25% upper right", 240 + 50, 360 - 50, true, red},
      {"radial 25% upper left", 240 - 50, 360 - 50, false, red},
      {"radial 25% lower right", 240 + 50, 360 + 50, false, red},
      // Three quarters from the bottom, clockwise: all but the lower right.
      {"radial 75% lower left", 640 - 50, 360 + 50, true, green},
      {"radial 75% upper left", 640 - 50, 360 - 50, true, green},
      {"radial 75% upper right", 640 + 50, 360 - 50, true, green},
      {"radial 75% lower right", 640 + 50, 360 + 50, false, green},
      {"horizontal half, left", 1040 - 50, 260, true, yellow},
      {"horizontal half, right", 1040 + 50, 260, false, yellow},
      {"vertical half from the top, top", 1040, 460 - 50, true, cyan},
      {"vertical half from the top, bottom", 1040, 460 + 50, false, cyan},
  };
  for (const Probe& p : probes) {
    const Px got = P(p.x, p.y);
    // An unfilled probe passes on any colour but the fill's, so the test does not depend on what
    // the background looks like.
    EXPECT_EQ(Near(got, p.colour.r, p.colour.g, p.colour.b), p.filled)
        << p.what << ": " << got.r << "," << got.g << "," << got.b;
  }
}

TEST_F(UiDraw, GreyAmountAndGroupAlpha) {
  Canvas* cv = MakeCanvas();
  auto* grey = MakeRect("g", cv->transform(), {-200, 0}, {100, 100})->gameObject()->AddComponent<Image>();
  grey->color(Color::red());
  // Full effect must turn pure red into a grey, that is, three nearly equal channels. The check
  // also wants red above 40, since a black pixel would have equal channels too.
  grey->SetMaterialFloat("_EffectAmount", 1.0f);
  auto* faded = MakeRect("f", cv->transform(), {200, 0}, {100, 100});
  faded->gameObject()->AddComponent<Image>()->color(Color::white());
  // The image itself stays opaque white, so only the group's alpha can keep white from showing at
  // its centre.
  faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.0f;
  ASSERT_TRUE(Capture());
  const Px g = P(440, 360);
  EXPECT_TRUE(std::abs(g.r - g.g) < 6 && std::abs(g.g - g.b) < 6 && g.r > 40) << g.r << "," << g.g << "," << g.b;
  const Px bg = P(840, 360);
  EXPECT_FALSE(Near(bg, 255, 255, 255));
}

// The sample board: a panel with a marked-up title, a button, a toggle, a
// clipped scroll list and a radial fill. Written to the build folder for a look.
TEST_F(UiDraw, SampleBoard) {
  Canvas* cv = MakeCanvas();
  auto* panel = MakeRect("panel", cv->transform(), {0, 0}, {900, 600});
  panel->gameObject()->AddComponent<Image>()->color(Color::FromBytes(40, 48, 70));

  auto* title = MakeRect("title", panel->transform(), {0, 250}, {860, 70})->gameObject()->AddComponent<Label>();
  title->fontSize = 40;
  title->hAlign = Label::HAlign::Center;
  title->text("<color=#FFD54F><size=120%>Daily</size></color> <color=green>Rewards</color> <size=70%>x3</size>");

  auto* btnRt = MakeRect("button", panel->transform(), {-250, 120}, {260, 80});
  btnRt->gameObject()->AddComponent<Image>()->color(Color::FromBytes(60, 160, 90));
  auto* btn = btnRt->gameObject()->AddComponent<Button>();
  auto* btnText = MakeRect("text", btnRt->transform(), {0, 0}, {260, 80})->gameObject()->AddComponent<Label>();
  btnText->fontSize = 32;
  btnText->hAlign = Label::HAlign::Center;
  btnText->vAlign = Label::VAlign::Middle;
  btnText->text("<b>Claim</b>");
  (void)btn;

  auto* togRt = MakeRect("toggle", panel->transform(), {-330, 10}, {50, 50});
  togRt->gameObject()->AddComponent<Image>()->color(Color::white());
  auto* tog = togRt->gameObject()->AddComponent<Toggle>();
  auto* check = MakeRect("check", togRt->transform(), {0, 0}, {30, 30})->gameObject()->AddComponent<Image>();
  check->color(Color::FromBytes(30, 120, 220));
  tog->graphic = check;
  // The check graphic shows only while the toggle is on; its centre is probed at the end of the
  // test.
  tog->SetIsOnWithoutNotify(true);
  auto* togText = MakeRect("label", panel->transform(), {-160, 10}, {280, 50})->gameObject()->AddComponent<Label>();
  togText->fontSize = 28;
  togText->vAlign = Label::VAlign::Middle;
  togText->text("Sound <color=yellow>on</color>");

  auto* view = MakeRect("list", panel->transform(), {200, -60}, {380, 300});
  view->gameObject()->AddComponent<Image>()->color(Color::FromBytes(25, 28, 40));
  view->gameObject()->AddComponent<RectMask2D>();
  auto* sv = view->gameObject()->AddComponent<ScrollView>();
  sv->horizontal = false;
  auto* content = MakeRect("content", view->transform(), {0, 0}, {0, 0});
  // Anchored across the top edge of the view with a zero sizeDelta, the content takes the view's
  // width of 380 and hangs down from its top; the fitter below sets the height.
  content->anchors({0, 1}, {1, 1});
  content->pivot({0.5f, 1});
  content->sizeDelta({0, 0});
  content->anchoredPosition({0, 0});
  auto* vg = content->gameObject()->AddComponent<VerticalLayoutGroup>();
  vg->padding = {8, 8, 8, 8};
  vg->spacing = 6;
  vg->childControlWidth = true;
  vg->childForceExpandWidth = true;
  content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
  sv->content = content;
  // Eight rows of 56, seven gaps of 6 and 16 of padding make 506 units in a view of 300, so there
  // are rows past the lower edge for the mask to cut off.
  for (int i = 0; i < 8; ++i) {
    auto* row = MakeRect("row", content->transform(), {0, 0}, {100, 56});
    row->gameObject()->AddComponent<Image>()->color(i % 2 ? Color::FromBytes(70, 80, 120) : Color::FromBytes(90, 100, 150));
    auto* l = MakeRect("t", row->transform(), {0, 0}, {340, 56})->gameObject()->AddComponent<Label>();
    l->fontSize = 24;
    l->vAlign = Label::VAlign::Middle;
    // The brackets and the colour tag are part of the names here, so they go in as plain text and
    // not through the markup that text() reads.
    l->SetPlainText("Player <" + std::to_string(i + 1) + "> " + (i == 2 ? "<color=red>x</color>" : "name"));
  }
  Filled(panel->transform(), {-250, -170}, {160, 160}, Image::FillMethod::Radial360, 2, 0.6f, {1.0f, 0.6f, 0.1f, 1});
  // 1 is the top of the list. The list probes below count on the first row starting 8 pixels under
  // the view's upper edge.
  sv->verticalNormalizedPosition(1.0f);

  ASSERT_TRUE(Capture());
  // The picture is for people to look at; the checks below read the pixels Capture has already
  // stored.
  const std::string path = (std::filesystem::path(ENGINE_SOURCE_DIR) / "build" / "ui-sample-board.png").string();
  render_->Screenshot(path);
  // The list is clipped to its viewport: rows stop at its lower edge (target y 360 + 60 + 150).
  const Px insideList = P(640 + 200 + 170, 360 + 60 - 140 + 8 + 20);  // a row's right end, past its text
  // Rows repeat every 62 pixels from y 278, so the fifth spans 526 to 582. Unclipped, it would
  // cover this probe at y 580; clipped at 570, the panel colour shows.
  const Px belowList = P(640 + 200, 360 + 60 + 150 + 10);
  EXPECT_TRUE(Near(insideList, 90, 100, 150) || Near(insideList, 70, 80, 120));
  EXPECT_TRUE(Near(belowList, 40, 48, 70)) << belowList.r << "," << belowList.g << "," << belowList.b;
  // The radial fill: 60% (216 degrees) from the top clockwise covers the right half and the
  // start of the lower left quadrant, not its end nor the upper left.
  EXPECT_TRUE(Near(P(640 - 250 - 20, 360 + 170 + 70), 255, 153, 26));
  // 40 left and 40 down of the centre is 225 degrees clockwise from the top, past the fill's end
  // at 216. The filled probe before it, 20 left and 70 down, is at about 196.
  EXPECT_TRUE(Near(P(640 - 250 - 40, 360 + 170 + 40), 40, 48, 70));
  EXPECT_TRUE(Near(P(640 - 250 - 40, 360 + 170 - 40), 40, 48, 70));
  // The check mark shows while on.
  EXPECT_TRUE(Near(P(640 - 330, 360 - 10), 30, 120, 220));
  // Some text was drawn: bright title pixels over the panel colour.
  int bright = 0;
  // The title is centred on y 110 and 70 high, so this area holds all of its rect and lies within
  // the panel.
  for (int x = 300; x < 980; ++x)
    for (int y = 60; y < 160; ++y) {
      const Px p = P(x, y);
      // The gold of the first word (255, 213, 79) passes both limits, while the panel's (40, 48,
      // 70) fails both.
      if (p.r > 200 && p.g > 150) ++bright;
    }
  EXPECT_GT(bright, 100);
}

// Images stretched far over the screen (backdrops, veils, panels) draw their
// own texels, wherever the sprite lies in the atlas, on the software renderer
// that takes the screenshots.
TEST_F(UiDraw, StretchedImagesShowTheirOwnPixelsFromAnyAtlasPlace) {
  Canvas* cv = MakeCanvas();
  auto* veil = MakeRect("veil", cv->transform(), {0, 0}, {1280, 720})->gameObject()->AddComponent<Image>();
  veil->color(Color::FromBytes(40, 90, 150));
  ASSERT_TRUE(Capture());
  // The centre and two opposite corners, each 10 pixels in, show that the veil reaches across the
  // whole screen.
  for (auto [x, y] : {std::pair{640, 360}, std::pair{10, 10}, std::pair{1270, 710}})
    EXPECT_TRUE(Near(P(x, y), 40, 90, 150)) << x << "," << y << ": " << P(x, y).r << "," << P(x, y).g << "," << P(x, y).b;
  // Hidden from here on, so that the later captures show the sprite under test and not the veil.
  veil->gameObject()->SetActive(false);

  auto& lib = SpriteLibrary::Instance();
  int compared = 0;
  for (const auto& [name, sprite] : lib.sprites()) {
    const TextureData* page = Textures::Get(sprite->texture);
    ASSERT_NE(page, nullptr);
    // The middle of the sprite's texture rectangle, scaled from 0..1 to texels of its page. The
    // sprite is later stretched over the whole screen, so this texel should land on the screen's
    // centre pixel.
    const int tx = static_cast<int>((sprite->u0 + sprite->u1) * 0.5f * static_cast<float>(page->width));
    const int ty = static_cast<int>((sprite->v0 + sprite->v1) * 0.5f * static_cast<float>(page->height));
    const std::uint32_t texel = page->pixels[static_cast<std::size_t>(ty * page->width + tx)];
    // Opaque, even centres (a magnified detail lands a texel either way), a spread of the atlas.
    bool even = (texel >> 24) == 0xFFu;
    // All 25 texels around the centre must match it exactly. The loops stop at the first that
    // differs, and do not run at all when the centre is not opaque.
    for (int dy = -2; dy <= 2 && even; ++dy)
      for (int dx = -2; dx <= 2 && even; ++dx)
        even = page->pixels[static_cast<std::size_t>((ty + dy) * page->width + tx + dx)] == texel;
    // Uneven sprites are skipped before the counter moves, so compared counts only usable ones,
    // and every fifth of those is drawn. This spares a full capture for each sprite.
    if (!even || ++compared % 5 != 0) continue;
    auto* img = MakeRect(std::string(name), cv->transform(), {0, 0}, {1280, 720})->gameObject()->AddComponent<Image>();
    img->sprite(sprite);
    ASSERT_TRUE(Capture());
    const Px got = P(640, 360);
    EXPECT_TRUE(Near(got, static_cast<int>((texel >> 16) & 0xFFu), static_cast<int>((texel >> 8) & 0xFFu),
                     static_cast<int>(texel & 0xFFu)))
        << name << ": " << got.r << "," << got.g << "," << got.b << " for texel " << std::hex << texel;
    // Each image covers the whole screen, so it is switched off before the next one is captured.
    img->gameObject()->SetActive(false);
  }
  // Guards against a pass with almost nothing tested: at least 21 usable sprites means at least
  // four were drawn, the 5th, 10th, 15th and 20th.
  EXPECT_GT(compared, 20);
}
