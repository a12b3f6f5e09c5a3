// Small interface and display components.
#include <gtest/gtest.h>

#include <engine/core/Time.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/scene/Engine.h>
#include <engine/scene/Template.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Label.h>
#include <engine/ui/Selectable.h>

#include "GameFixture.h"
#include "Scripts/Datas/GameSettings.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scripts/Others/AnimatorEventCatcher.h"
#include "Scripts/Others/ButtonTest.h"
#include "Scripts/Others/ElementStruct.h"
#include "Scripts/Others/FreezeMaterial.h"
#include "Scripts/Others/ImageUI.h"
#include "Scripts/Others/ObjectRenderer/ObjectRenderer.h"
#include "Scripts/Others/UpdateUV.h"

using engine::GameObject;

namespace {
// Builds small objects by hand, adds one display component to each and checks the visible result:
// pooled rows, an indexed sprite, a replaced model copy, relayed animation events, a test button,
// a freeze tint and a moving texture. Nothing is loaded from scene files; the templates are
// registered inside the tests. Where a component works over time, Frame or Frames has to run
// before the result is read.
class DisplayComponentsTest : public gametest::GameFixture {};
}  // namespace

TEST_F(DisplayComponentsTest, ElementStructRebuildsFromThePool) {
  const engine::Template* row = engine::Templates::Register("DisplayTestRow", [](GameObject&) {});
  auto* poolHolder = GameObject::Create("Pool");
  poolHolder->AddComponent<PoolingManager>();
  auto* list = GameObject::Create("list");
  // Rows are built from this template and placed under the list's transform; the third member
  // starts as an empty list of live rows.
  ElementStruct rows{row, &list->transform(), {}};
  for (int i = 0; i < 3; ++i) rows.GenerateObject();
  // Copies the pointers, because Clear empties the list. They stay valid since the rows are only
  // switched off, not destroyed.
  const std::vector<GameObject*> first = rows.objs;
  rows.Clear();
  EXPECT_TRUE(rows.objs.empty());
  for (GameObject* r : first) EXPECT_FALSE(r->activeSelf());
  for (int i = 0; i < 3; ++i) rows.GenerateObject();
  EXPECT_EQ(rows.objs.size(), 3u);
  // The comparison includes the order: a pool that handed out the latest return first would give
  // the third row first.
  EXPECT_EQ(rows.objs, first) << "the rows come back from the pool, oldest returned first";
  // Still three children. Had new rows been made instead of reused, there would be six.
  EXPECT_EQ(list->transform().childCount(), 3);
}

TEST_F(DisplayComponentsTest, ImageUiShowsTheIndexedSprite) {
  auto* o = GameObject::Create("rank");
  auto* image = o->AddComponent<engine::ui::Image>();
  auto* ui = o->AddComponent<ImageUI>();
  ui->sprs = {"white_circle", "white_square"};
  ui->SetIndex(1);
  // Without this, a sprite that never loaded would make the later comparison null against null,
  // and it would pass.
  ASSERT_NE(image->sprite(), nullptr);
  const auto* shown = image->sprite();
  ui->SetIndex(7);  // out of range: logged, unchanged
  EXPECT_EQ(image->sprite(), shown);
}

TEST_F(DisplayComponentsTest, ObjectRendererReplacesItsCopy) {
  // The model has a child so that the test can see the holder's layer reach below the root of the
  // copy.
  const engine::Template* model = engine::Templates::Register("DisplayTestModel", [](GameObject& root) {
    GameObject::Create("part", &root.transform());
  });
  auto* holder = GameObject::Create("slot");
  // Set before the copy is made, so that the copy can take the layer over.
  holder->layer(5);
  auto* r = holder->AddComponent<ObjectRenderer>();
  r->templateSource(model);
  // The reference turns false once its object is destroyed, which is how the test notices the end
  // of the old copy.
  engine::Ref<GameObject> first = r->shown();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->transform().parent(), &holder->transform());
  EXPECT_EQ(first->transform().GetChild(0)->gameObject()->layer(), 5);
  // Setting the same template again still builds a fresh copy. The old one is checked after a
  // frame, which gives its destruction time to happen.
  r->templateSource(model);
  Frame();
  EXPECT_FALSE(first) << "the old copy is destroyed";
  ASSERT_TRUE(r->shown());
  // Null removes the copy without building another, so the holder ends up with no children.
  r->templateSource(nullptr);
  Frame();
  EXPECT_EQ(holder->transform().childCount(), 0);
  EXPECT_EQ(r->templateSource(), nullptr);
}

TEST_F(DisplayComponentsTest, EventCatcherRelaysAndSwitchesOff) {
  auto* o = GameObject::Create("boss");
  auto* c = o->AddComponent<AnimatorEventCatcher>();
  std::vector<std::string> heard;
  c->OnAnimationEvent("FireEvent", engine::AnimationEventArg::String("attack"));  // nobody listens yet
  c->Event.Add([&](const std::string& n) { heard.push_back(n); });
  // The return value tells whether the event name is known. Listeners receive the string argument
  // "fire", not the name "FireEvent".
  EXPECT_TRUE(c->OnAnimationEvent("FireEvent", engine::AnimationEventArg::String("fire")));
  EXPECT_FALSE(c->OnAnimationEvent("Unknown", {}));
  // Holds one entry only: "attack" was raised before anybody listened and is not kept for later,
  // and the unknown event is not relayed.
  EXPECT_EQ(heard, (std::vector<std::string>{"fire"}));
  c->OnAnimationEvent("Off", {});
  EXPECT_FALSE(o->activeSelf());
}

TEST_F(DisplayComponentsTest, TestButtonsShowOnlyWithTheSwitch) {
  auto* b = GameObject::Create("autoplay");
  b->AddComponent<ButtonTest>();
  Frame();
  // Compares with the switch itself instead of a fixed value, so the test holds whichever way the
  // switch is set.
  EXPECT_EQ(b->activeSelf(), GameSettings::TestButton());
}

TEST_F(DisplayComponentsTest, FreezeLookAndScrollingTexture) {
  auto* enemy = GameObject::Create("enemy");
  auto* sprite = enemy->AddComponent<engine::SpriteRenderer>();
  auto* freeze = enemy->AddComponent<FreezeMaterial>();
  // Element 1 is the look used while frozen; Activate(false) brings back the plain white tint.
  freeze->materials[1].SetColor(engine::MaterialValues::kColor, engine::Color(0.5f, 0.8f, 1.0f, 1.0f));
  freeze->Activate(true);
  EXPECT_EQ(sprite->material.tint(), engine::Color(0.5f, 0.8f, 1.0f, 1.0f));
  freeze->Activate(false);
  EXPECT_EQ(sprite->material.tint(), engine::Color::white());

  auto* bg = GameObject::Create("background");
  auto* image = bg->AddComponent<engine::ui::Image>();
  auto* uv = bg->AddComponent<UpdateUV>();
  uv->offset = {0.5f, 0.0f};
  uv->unTimeScale = true;
  // Game time stands still from here on, so only a component that uses unscaled time can move.
  engine::Time::timeScale(0.0f);
  Frame();  // first step starts it
  Frames(60);
  // Sixty frames move the texture by 0.5, the full offset, so the offset acts as a rate per second
  // when a frame lasts 1/60 s. The tolerance of 0.02 covers about two steps of 0.5 / 60, or 0.008
  // each.
  EXPECT_NEAR(image->textureOffset().x, 0.5f, 0.02f) << "real time moves it at time scale 0";
  uv->unTimeScale = false;
  Frames(60);
  // The value stays where the first sixty frames left it, as scaled time adds nothing at scale 0.
  EXPECT_NEAR(image->textureOffset().x, 0.5f, 0.02f) << "game time does not";
}
