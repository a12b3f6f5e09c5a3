// The menu's small widgets: counters, the experience bar, badges, the
// activate family, the version label, the banner and the backdrop sweep.
#include <gtest/gtest.h>

#include <engine/core/Time.h>
#include <engine/input/Input.h>
#include <engine/input/InputSystem.h>
#include <engine/scene/GameObject.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Label.h>

#include "GameLoadStart/GameVersion.h"
#include "GameMenu/Others/VantexNet.h"
#include "GameMenu/UIs/BannerAutoDrag.h"
#include "GameMenu/UIs/Gem.h"
#include "GameMenu/UIs/Gold.h"
#include "GameMenu/UIs/INotice.h"
#include "GameMenu/UIs/NoticeNode.h"
#include "GameMenu/UIs/PlayerExperience.h"
#include "GameMenu/UIs/UIActivate/ButtonArena.h"
#include "GameMenu/UIs/UIActivate/ButtonBeginer.h"
#include "GameMenu/UIs/UIActivate/ButtonSaleDrone.h"
#include "GameMenu/UIs/UIActivate/ButtonSaleHeroAutobot.h"
#include "GameMenu/UIs/UIActivate/ButtonSaleHeroCelen.h"
#include "GameMenu/UIs/UIActivate/ButtonSaleHeroThrone.h"
#include "GameMenu/UIs/VersionDisplay.h"
#include "KordaneMoreGame/ScrollRectSnap.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/GameSettings.h"
#include "Scripts/Others/EventDispatcher.h"
#include "Scripts/Others/ImageMaterial.h"
#include "game/GameFixture.h"

using engine::GameObject;
namespace ui = engine::ui;

namespace {

// Each test here builds its widget by hand on a bare GameObject, writes the save through
// GameDatas, and reads back what the widget shows. No scene is loaded, so a widget has just the
// parts the test wires to it.
class MenuWidgetsTest : public gametest::GameFixture {
 public:
  // The label is added before T, so it is already on the object when T arrives. Each call
  // overwrites `label`; a test with two widgets must copy the pointer before the second call, as
  // the counter test does.
  template <typename T>
  T* WithLabel(const char* name) {
    auto* o = GameObject::Create(name);
    label = o->AddComponent<ui::Label>();
    return o->AddComponent<T>();
  }
  ui::Label* label = nullptr;
};

TEST_F(MenuWidgetsTest, CountersFollowTheSavedValues) {
  GameDatas::Gold(120);
  GameDatas::Gem(7);
  WithLabel<Gold>("Gold");
  ui::Label* gold = label;
  WithLabel<Gem>("Gem");
  ui::Label* gem = label;
  // The starting values get one frame to appear. The later writes are checked with no frame in
  // between, so those texts have to change inside the setter's own call.
  Frame();
  EXPECT_EQ(gold->text(), "120");
  EXPECT_EQ(gem->text(), "7");
  GameDatas::Gold(4500);
  GameDatas::Gem(0);
  EXPECT_EQ(gold->text(), "4500") << "at once, through GoldChanged";
  EXPECT_EQ(gem->text(), "0");
}

TEST_F(MenuWidgetsTest, TheUpArrowAddsGoldOnlyWithTheTestButtons) {
  eng().AddSystem<engine::InputSystem>();
  WithLabel<Gem>("Gem");
  GameDatas::Gold(10);
  Frame();
  for (const bool test : {false, true}) {
    SCOPED_TRACE(test);
    GameSettings::SetTestButton(test);
    // Read again in each pass, so the passes do not depend on each other: 10 stays 10 without the
    // test buttons, then becomes 1010 with them.
    const int before = GameDatas::Gold();
    engine::Input::InjectKey(engine::Key::UpArrow, true);
    Frame();
    // The release gets a frame of its own, so the second pass starts with a fresh press and not
    // with a key still held down.
    engine::Input::InjectKey(engine::Key::UpArrow, false);
    Frame();
    EXPECT_EQ(GameDatas::Gold(), before + (test ? 1000 : 0));
  }
  engine::Input::Reset();
}

TEST_F(MenuWidgetsTest, TheExperienceBarIsTheShareOfTheNextLevel) {
  auto* o = GameObject::Create("Player");
  auto* exp = o->AddComponent<PlayerExperience>();
  // The bar's parts are fields that the test fills itself, and all three are set before the first
  // frame runs.
  exp->levelText = GameObject::Create("Level", &o->transform())->AddComponent<ui::Label>();
  exp->playerNameText = GameObject::Create("Name", &o->transform())->AddComponent<ui::Label>();
  exp->expBar = GameObject::Create("Bar", &o->transform())->AddComponent<ui::Image>();
  GameDatas::playerLevel(3);
  GameDatas::playerExp(500);
  GameDatas::playerName("Ann");
  Frame();
  EXPECT_EQ(exp->levelText->text(), "3");
  EXPECT_FLOAT_EQ(exp->expBar->fillAmount(), 0.625f) << "500 of the 800 that level 4 needs";
  EXPECT_EQ(exp->playerNameText->text(), "Ann");
  // 700 / 800 = 0.875, checked without a frame: the bar has to be recomputed during the write
  // itself.
  GameDatas::playerExp(700);
  EXPECT_FLOAT_EQ(exp->expBar->fillAmount(), 0.875f);
}

// A badge source under the test's control. It is a component as well as an INotice, so a
// NoticeNode can reach it through the target object.
struct News : engine::Component, INotice {
  bool has = false;
  bool NoticeActivate() override { return has; }
};

TEST_F(MenuWidgetsTest, ABadgeFollowsItsTargetAfterItsEventsAlsoWhileHidden) {
  auto* target = GameObject::Create("Board")->AddComponent<News>();
  auto* node = GameObject::Create("Dot")->AddComponent<NoticeNode>();
  node->target = target->gameObject();
  node->eventsCatcher = {EventID::GoldChanged};
  // The source answers no, so the dot switches its own object off here. From now on it has to hear
  // its events while inactive, which is what the last post proves.
  Frame();
  EXPECT_FALSE(node->gameObject()->activeSelf());
  target->has = true;
  // The source already says yes, yet the dot must stay off: it asks again on the events listed in
  // eventsCatcher, and this one is not listed.
  EventDispatcher::PostEvent(EventID::GemChanged);
  EXPECT_FALSE(node->gameObject()->activeSelf()) << "not its event";
  EventDispatcher::PostEvent(EventID::GoldChanged);
  EXPECT_TRUE(node->gameObject()->activeSelf());
  // Without a target: logged, nothing changes.
  auto* lost = GameObject::Create("Lost")->AddComponent<NoticeNode>();
  Frame();
  EXPECT_TRUE(lost->gameObject()->activeSelf());
}

TEST_F(MenuWidgetsTest, OfferButtonsShowOnceTheirBoardPoppedUntilTheOfferIsTaken) {
  GameDatas::StageCurrent(3);
  auto* beginer = GameObject::Create("Beginer")->AddComponent<ButtonBeginer>();
  auto* drone = GameObject::Create("Drone")->AddComponent<ButtonSaleDrone>();
  auto* celen = GameObject::Create("Celen")->AddComponent<ButtonSaleHeroCelen>();
  auto* autobot = GameObject::Create("Autobot")->AddComponent<ButtonSaleHeroAutobot>();
  auto* throne = GameObject::Create("Throne")->AddComponent<ButtonSaleHeroThrone>();
  auto* arena = GameObject::Create("Arena")->AddComponent<ButtonArena>();
  Frame();
  // No board has been counted as popped yet, so the five offers start hidden. The vector gives the
  // different button types their common base for the loop.
  for (UIActivate* b : std::vector<UIActivate*>{beginer, drone, celen, autobot, throne})
    EXPECT_FALSE(b->gameObject()->activeSelf()) << b->gameObject()->name();
  // The arena button is the contrast: it shows without any board having popped.
  EXPECT_TRUE(arena->gameObject()->activeSelf());
  // The beginner button follows the saleHeroMegan board. The throne's board is left unpopped on
  // purpose, so that its button can serve as the check that one offer does not open another.
  GameDatas::SetCountPopBoard(BoardID::saleHeroMegan, 1);
  GameDatas::SetCountPopBoard(BoardID::saleDrone, 1);
  GameDatas::SetCountPopBoard(BoardID::saleHeroCelen, 1);
  GameDatas::SetCountPopBoard(BoardID::saleHeroAutobot, 1);
  for (UIActivate* b : std::vector<UIActivate*>{beginer, drone, celen, autobot})
    EXPECT_TRUE(b->gameObject()->activeSelf()) << b->gameObject()->name();
  GameDatas::ActivateBoard(BoardID::saleHeroMegan, false);  // bought
  EXPECT_FALSE(beginer->gameObject()->activeSelf());
  // The second way an offer ends: its board is still active, but owning the hero hides the button.
  // Autobot stays visible, so just the matching hero counts.
  GameDatas::UnlockHero(HeroID::brucy);  // owned another way
  EXPECT_FALSE(celen->gameObject()->activeSelf());
  EXPECT_TRUE(autobot->gameObject()->activeSelf());
  EXPECT_FALSE(throne->gameObject()->activeSelf());
}

TEST_F(MenuWidgetsTest, TheVersionLabel) {
  WithLabel<VersionDisplay>("Version");
  Frame();
  // Built from the same constant the game uses, so a new version number does not break the test.
  EXPECT_EQ(label->text(), "Version: " + GameVersion::applicationVersion);
}

// A pager of `pages` pages with a banner on it.
moreGame::ScrollRectSnap* MakeBanner(int pages) {
  auto* root = GameObject::Create("Banner");
  auto* content = GameObject::Create("Content", &root->transform());
  for (int i = 0; i < pages; ++i) {
    auto* page = GameObject::Create("Page" + std::to_string(i), &content->transform());
    // Pages stand 100 units apart, so page 2 lies at x = 200 and each has a position of its own to
    // snap to.
    page->transform().localPosition({100.0f * static_cast<float>(i), 0, 0});
  }
  auto* snap = root->AddComponent<moreGame::ScrollRectSnap>();
  snap->content = engine::ui::EnsureRect(content);
  // The pages must exist and `content` must be set before this call, and the auto drag is added
  // after it, to a pager that already knows its pages.
  snap->LoadPages();
  root->AddComponent<BannerAutoDrag>();
  return snap;
}

TEST_F(MenuWidgetsTest, TheBannerTurnsToEveryPageAndAloneStaysStill) {
  auto* snap = MakeBanner(3);
  std::vector<int> chosen;
  snap->onPageSelected.Add([&](int i) { chosen.push_back(i); });
  // Turns fall at 1, 6, ... 301 seconds, which is 300 / 5 + 1 = 61. Stopping at 303 leaves two
  // seconds after the last turn and three before the next, so rounding in the frame times cannot
  // change the count.
  Frames(60 * 303);  // a second, then one turn every five seconds: 61 turns by 301 s
  EXPECT_EQ(chosen.size(), 61u);
  // Turns per page. An even share of 61 would be about 20 each; asking for more than 5 checks that
  // no page is left out without fixing the order.
  std::vector<int> seen(3, 0);
  for (int i : chosen) ++seen[static_cast<std::size_t>(i)];
  for (int k = 0; k < 3; ++k) EXPECT_GT(seen[static_cast<std::size_t>(k)], 5) << "page " << k << " is chosen too";
  // Game time: paused, it waits.
  engine::Time::timeScale(0.0f);
  // Ten seconds would hold two more turns, at 306 and 311, if the banner's clock were running.
  Frames(60 * 10);
  EXPECT_EQ(chosen.size(), 61u);
  engine::Time::timeScale(1.0f);
  auto* single = MakeBanner(1);
  std::vector<int> none;
  single->onPageSelected.Add([&](int i) { none.push_back(i); });
  // With more than one page, twelve seconds would bring turns at 1, 6 and 11. The first banner
  // still turns meanwhile, but it reports to `chosen`, not to `none`.
  Frames(60 * 12);
  EXPECT_TRUE(none.empty());
}

TEST_F(MenuWidgetsTest, TheBackdropSweepRunsInRealTime) {
  auto* o = GameObject::Create("Backdrop");
  auto* image = o->AddComponent<ui::Image>();
  o->AddComponent<ImageMaterial>();
  auto* sweep = o->AddComponent<VantexNet>();
  sweep->range = {-1, 1};
  sweep->speed = 2.0f;
  // Game time stands still from here, so any movement of the sweep has to come from unscaled time.
  engine::Time::timeScale(0.0f);
  Frames(30);  // half a real second: -1 + 2 x 0.5
  // One frame moves the value by 2 / 60, about 0.033, so the tolerance of 0.05 forgives a sweep
  // that starts one frame early or late.
  EXPECT_NEAR(image->GetMaterialFloat("_OY"), 0.0f, 0.05f);
  // 70 frames in all are about 1.17 seconds, which would give -1 + 2 x 1.17 = 1.33 without a
  // limit; the value must be held at 1.
  Frames(40);
  EXPECT_FLOAT_EQ(image->GetMaterialFloat("_OY"), 1.0f) << "it stops at the end of its range";
  engine::Time::timeScale(1.0f);
}

}  // namespace
