/*
 * Builds the main menu scene object by object: a canvas of five tabbed pages between a top bar and
 * a tab bar, then the boards and popups that open over it. The builders create the visible
 * objects, add the components that run them, and hand those components the labels, images and
 * buttons they control. Much is wired by object name and by tab index, so these must agree between
 * builders. The function at the end fixes the order: canvas, then boards and popups, then reward
 * buttons, then the template pool.
 */
#include "Scenes/MenuScene.h"

#include <cmath>
#include <string>

#include <engine/anim/AnimationLoader.h>
#include <engine/anim/Animator.h>
#include <engine/anim/SkeletonPlayer.h>
#include <engine/render/SpriteLibrary.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>
#include <engine/ui/Layout.h>

#include "GameMenu/Boards/BoardSelectLevel/BoardSelectLevel.h"
#include "GameMenu/Boards/BoardSelectLevel/StageLevel.h"
#include "GameMenu/Boards/BoardSettings/BoardSettings.h"
#include "GameMenu/Boards/BoardSettings/MusicSliderValue.h"
#include "GameMenu/Boards/BoardSettings/SoundSliderValue.h"
#include "GameMenu/Boards/PopupChest/PopupChestEquipment.h"
#include "GameMenu/Boards/PopupChest/PopupChestReward.h"
#include "GameMenu/Manager/GameMenu_Controller.h"
#include "GameMenu/Menu/Menu.h"
#include "GameMenu/Menu/MenuUIItem.h"
#include "GameMenu/Others/VantexNet.h"
#include "GameMenu/Tabs/TabHeroes/TabHeroes.h"
#include "GameMenu/Tabs/TabHome/BackgroundMenu.h"
#include "GameMenu/Tabs/TabHome/BackgroundSlide.h"
#include "GameMenu/Tabs/TabHome/PopupRemindUpgrade.h"
#include "GameMenu/Tabs/TabHome/PopupZoneBarrier.h"
#include "GameMenu/Tabs/TabHome/ZoneBarrierGenerator.h"
#include "GameMenu/Tabs/TabHome/SelectStage.h"
#include "GameMenu/Tabs/TabHome/StageItem.h"
#include "GameMenu/Tabs/TabHome/StageStar.h"
#include "GameMenu/Tabs/TabHome/TabHome.h"
#include "GameMenu/Tabs/TabRanking/TabRanking.h"
#include "GameMenu/Tabs/TabVehicles/TabVehicles.h"
#include "GameMenu/UIs/BannerAutoDrag.h"
#include "GameMenu/UIs/Gem.h"
#include "GameMenu/UIs/HeroMenuItemNotification.h"
#include "GameMenu/UIs/ShopMenuItemNotification.h"
#include "GameMenu/UIs/Gold.h"
#include "GameMenu/UIs/PlayerExperience.h"
#include "GameMenu/UIs/VersionDisplay.h"
#include "KordaneMoreGame/PageNode.h"
#include "KordaneMoreGame/ScrollRectSnap.h"
#include "Scenes/ArenaBoard.h"
#include "Scenes/TournamentBoard.h"
#include "Scenes/MenuBuild.h"
#include "Scenes/MenuCollection.h"
#include "Scenes/MenuRewards.h"
#include "Scenes/MenuCommerce.h"
#include "Scenes/OnlineBoards.h"
#include "Scenes/SceneUi.h"
#include "Scenes/StageLauncher.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BonusEffect/BonusEffect.h"
#include "Scripts/BonusEffect/EffectManager.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/ImageMaterial.h"
#include "Scripts/Others/ImageUI.h"
#include "Scripts/Others/RewardsList.h"
#include "Scripts/Others/ScrollRectFixed.h"
#include "Templates/MenuTemplates.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace scenes {
namespace {

const Color kBar = Color::FromBytes(24, 30, 56);

// Map layout, in canvas units: stages climb from the bottom, zig-zagging.
constexpr float kNodeStep = 170.0f;   // height between two stages
// Added once for every five stages below a node, so the step from stage 5 to stage 6 is 170 + 150
// = 320.
constexpr float kZoneGap = 150.0f;    // the extra height where a zone ends (its barrier)
constexpr float kMapBottom = 150.0f;  // below stage 1
constexpr float kMapTop = 260.0f;     // above the last node

// A controller that is not found is skipped quietly: the object is then built without an Animator
// and does not move.
void Animate(GameObject* o, const char* controller) {
  if (auto c = engine::AnimationLibrary::Controller(controller)) o->AddComponent<engine::Animator>(c);
}

// ---- the stage map

StageStar* MakeStageStars(Transform* parent, Vector2 pos, float size, float gap) {
  // Each star is two pictures on one spot: a dark slot and a gold star made after it, so drawn on
  // top. Only the gold ones go into stars, so switching one off leaves its dark slot showing.
  auto* row = MakeRect("Stars", parent, pos, {gap * 3, size})->gameObject();
  auto* stars = row->AddComponent<StageStar>();
  for (int i = 0; i < 3; ++i) {
    const float x = gap * static_cast<float>(i - 1);
    // The middle star is raised by 18% of its size to form an arch: 6.12 for the 34-unit stars of
    // a map node.
    const float y = i == 1 ? size * 0.18f : 0.0f;
    auto* back = MakeImage("Slot" + std::to_string(i), &row->transform(), {x, y}, {size, size}, "menu_star",
                           Color{0, 0, 0, 0.45f});
    back->raycastTarget = false;
    auto* star = MakeImage("Star" + std::to_string(i), &row->transform(), {x, y}, {size, size}, "menu_star", palette::gold);
    star->raycastTarget = false;
    stars->stars.emplace_back(star->gameObject());
  }
  return stars;
}

// Gives a node's centre, measured from the bottom middle of the map. The integer division counts
// the full zones of five below the index: index 4 has y = 150 + 680 = 830, index 5 has 150 + 850 +
// 150 = 1150. The sine keeps x within 190 of the middle, with index 0 at 0 and index 1 near 165.
// BuildMap takes the map's height from the same function, so the two cannot drift apart.
Vector2 NodePosition(int index) {
  const int zone = index / 5;
  const float x = 190.0f * std::sin(static_cast<float>(index) * 1.05f);
  const float y = kMapBottom + kNodeStep * static_cast<float>(index) + kZoneGap * static_cast<float>(zone);
  return {x, y};
}

void BuildStageNode(Transform* stages, int index) {
  auto* node = Anchored("Stage" + std::to_string(index + 1), stages, {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f},
                        NodePosition(index), {120, 120})
                   ->gameObject();
  auto* item = node->AddComponent<StageItem>();
  Transform* t = &node->transform();
  // The paths come first: they run under both nodes.
  const Color passed = Color::FromBytes(255, 196, 64);
  const Color open{1, 1, 1, 0.45f};
  // connections[0] is the passed path and connections[1] the open one, so the order of this loop
  // matters to code that reads the list by index. Both are made 1 wide at the node's centre; their
  // length and direction are not set here.
  for (int k = 0; k < 2; ++k) {
    auto* path = MakeImage(k == 0 ? "PathPassed" : "PathOpen", t, {0, 0}, {1, 14}, "stage_path", k == 0 ? passed : open);
    path->raycastTarget = false;
    item->connections.emplace_back(path->gameObject());
  }
  // The button is a child beside the marks laid over it, and those images ignore taps. The lock
  // covers it fully but does not swallow the press, so Select() has to reckon with a locked stage.
  auto* button = MakeImage("Button", t, {0, 0}, {112, 112}, "stage_node", Color::FromBytes(86, 132, 236));
  auto* press = button->gameObject()->AddComponent<ui::Button>();
  press->onClick.Add([item] { item->Select(); });
  auto* current = MakeImage("Current", t, {0, 0}, {136, 136}, "stage_node_ring", Color::FromBytes(255, 236, 120));
  current->raycastTarget = false;
  item->currentObj = current->gameObject();
  auto* pass = MakeImage("Pass", t, {42, -38}, {44, 44}, "check_mark", Color::white());
  pass->raycastTarget = false;
  item->passObj = pass->gameObject();
  auto* lock = MakeImage("Locked", t, {0, 0}, {112, 112}, "stage_node_locked", Color::white());
  lock->raycastTarget = false;
  item->lockedObj = lock->gameObject();
  item->stageText = Centered(MakeLabel("Number", t, {0, 2}, {110, 60}, "", 40, Color::white()));
  item->star = MakeStageStars(t, {0, 74}, 34, 36);
}

// Builds a viewport that clips, a content strip tall enough for all the nodes and, on the strip,
// three layers in drawing order: stages, zone barriers and the marker on top. Scrolling, mask and
// parallax sit on the viewport; what scrolls hangs under the content.
void BuildMap(GameObject* page) {
  auto* select = page->AddComponent<SelectStage>();
  Transform* t = &page->transform();
  auto* map = MakeStretched("Map", t);
  auto* backdrop = map->gameObject()->AddComponent<ui::Image>();
  backdrop->sprite("menu_map_ground");
  backdrop->color(Color::FromBytes(64, 120, 84));
  map->gameObject()->AddComponent<ui::RectMask2D>();
  auto* scroll = map->gameObject()->AddComponent<ScrollRectFixed>();
  scroll->horizontal = false;
  scroll->vertical = true;
  scroll->movementType = ui::ScrollView::MovementType::Clamped;

  const int maps = static_cast<int>(ResourcesData::GetMapDatabases().size());
  // One node beyond the built stages shows what is coming.
  const int nodes = maps + 1;
  // The last node's y plus the top margin. With ten maps there are eleven nodes; the last has y =
  // 150 + 1700 + 300 = 2150, so the strip is 2410 high.
  const float height = NodePosition(nodes - 1).y + kMapTop;
  // Anchored and pivoted at the bottom, so at position 0 the view shows the foot of the strip,
  // where stage 1 lies.
  auto* content = Anchored("Content", map->transform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, height});
  scroll->content = content;
  auto* parallax = map->gameObject()->AddComponent<BackgroundMenu>();
  parallax->content = content->transform();
  parallax->image = map->gameObject()->AddComponent<ImageMaterial>();

  auto* stages = MakeStretched("Stages", content->transform());
  for (int i = 0; i < nodes; ++i) BuildStageNode(stages->transform(), i);
  auto* barriers = MakeStretched("ZoneBarriers", content->transform());
  barriers->gameObject()->AddComponent<ZoneBarrierGenerator>()->barrierSource = engine::Templates::Find("ZoneBarrier");

  // The arrow hangs 118 above the marker's centre, so placing the marker on a node puts the arrow
  // over it. SelectStage is given the marker, not the arrow.
  auto* marker = MakeRect("SelectingStage", content->transform(), {0, 0}, {90, 90})->gameObject();
  auto* arrow = MakeImage("Arrow", &marker->transform(), {0, 118}, {64, 64}, "stage_marker", Color::FromBytes(255, 90, 90));
  arrow->raycastTarget = false;
  Animate(marker, "stage_marker");
  select->selectingStage = marker;
}

// ---- pages and the tab bar

GameObject* MakePage(const std::string& name, Transform* pages) {
  auto* page = MakeStretched(name, pages)->gameObject();
  return page;
}

// The object must keep the name Title: BuildRankingPage finds it by that name to move it up from
// the centre.
void PageTitle(GameObject* page, const char* key) {
  auto* label = Centered(MakeLabel("Title", &page->transform(), {0, 0}, {900, 80}, "<b>" + Text(key) + "</b>", 44, palette::gold));
  (void)label;
}

void BuildRankingPage(GameObject* page) {
  auto* ranking = page->AddComponent<TabRanking>();
  Transform* t = &page->transform();
  PageTitle(page, "menu_tab_ranking");
  page->transform().Find("Title")->gameObject()->GetComponent<ui::RectTransform>()->anchoredPosition({0, 200});
  MakeButton("ButtonArena", t, {0, 60}, {380, 96}, "ui_button", palette::blue, Text("menu_arena"), 34,
             [ranking] { ranking->OpenArena(); });
  MakeButton("ButtonTournament", t, {0, -60}, {380, 96}, "ui_button", Color::FromBytes(150, 90, 220),
             Text("menu_tournament"), 34, [ranking] { ranking->OpenTournament(); });
}

struct TabSpec {
  const char* page;
  const char* key;
  const char* icon;
};
// The order is a contract. The index ties a page to its button, and other code uses it as a bare
// number: AddTabBadge tests 0 and 1, the canvas builder takes page 2 as home, and the banner opens
// 4 for ranking. Moving a row means changing those numbers too.
constexpr TabSpec kTabs[] = {{"TabShop", "menu_tab_shop", "tab_shop"},
                             {"TabHeroes", "menu_tab_heroes", "tab_heroes"},
                             {"TabHome", "menu_tab_home", "tab_home"},
                             {"TabVehicles", "menu_tab_vehicles", "tab_vehicles"},
                             {"TabRanking", "menu_tab_ranking", "tab_ranking"}};

// The badges of the shop and heroes buttons; their tests sit on the buttons.
void AddTabBadge(GameObject* button, int index) {
  // The notification component goes on before the badge, which is given the button itself as the
  // object to ask. The other three tabs get neither.
  if (index == 0) {
    button->AddComponent<ShopMenuItemNotification>();
    MakeBadge(&button->transform(), {44, 40}, button,
              {EventID::TimeGetAdsChestNormal, EventID::CountWatchVideoShopChanged});
  } else if (index == 1) {
    button->AddComponent<HeroMenuItemNotification>();
    MakeBadge(&button->transform(), {44, 40}, button,
              {EventID::GoldChanged, EventID::HeroLevelChanged, EventID::HeroUnlocked});
  }
}

void BuildTabBar(Transform* root, Menu* menu) {
  auto* bar = Anchored("TabBar", root, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 120});
  bar->gameObject()->AddComponent<ui::Image>()->color(kBar);
  auto* row = bar->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
  row->childAlignment = ui::Alignment::MiddleCenter;
  row->childForceExpandWidth = true;
  row->childControlWidth = true;
  int index = 0;
  for (const TabSpec& tab : kTabs) {
    auto* button = MakeRect(std::string("Button") + tab.page, bar->transform(), {0, 0}, {150, 120})->gameObject();
    auto* highlight = MakeImage("Highlight", &button->transform(), {0, 0}, {138, 112}, "rounded_panel",
                                Color::FromBytes(70, 120, 220));
    highlight->raycastTarget = false;
    // A clear image over the whole button catches the taps, since highlight and icon ignore them.
    // The press effect goes to the icon through targetGraphic, because a tint on a clear image
    // would hardly be seen.
    auto* hit = button->AddComponent<ui::Image>();
    hit->color(Color{0, 0, 0, 0});
    auto* icon = MakeImage("Icon", &button->transform(), {0, 14}, {60, 60}, tab.icon, Color::white());
    icon->raycastTarget = false;
    Centered(MakeLabel("Text", &button->transform(), {0, -38}, {146, 32}, Text(tab.key), 22, Color::white()));
    auto* press = button->AddComponent<ui::Button>();
    press->targetGraphic = icon;
    // The index is captured by value: it goes on counting after this button is made, and it is
    // gone by the time of a tap.
    press->onClick.Add([menu, index] { menu->SelectTab(index); });
    Animate(button, "menu_tab");
    // Pushed in table order, as menu->tabs is in BuildMenuCanvas, so the same index finds a page
    // and its button.
    menu->menuUIs.emplace_back(button->AddComponent<MenuUIItem>());
    AddTabBadge(button, index);
    ++index;
  }
}

// A counter pill anchored to the top bar's right edge.
template <typename Counter>
void MakeCounter(const char* name, Transform* bar, float right, const char* icon) {
  // right places the pill's right edge relative to the bar's. At 150 wide, gold at -250 covers
  // -400 to -250 and gems at -90 cover -240 to -90, leaving 10 between them and 12 before the
  // settings button. The pill's name and its Icon child form the path that BuildMenuCanvas looks
  // up.
  auto* pill = Anchored(name, bar, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {right, 0}, {150, 54});
  pill->gameObject()->AddComponent<ui::Image>()->sprite("rounded_panel");
  pill->gameObject()->GetComponent<ui::Image>()->color(Color{0, 0, 0, 0.45f});
  pill->gameObject()->GetComponent<ui::Image>()->raycastTarget = false;
  MakeImage("Icon", pill->transform(), {-52, 0}, {46, 46}, icon, Color::white())->raycastTarget = false;
  auto* label = MakeRect("Value", pill->transform(), {16, 0}, {100, 44})->gameObject();
  auto* text = label->AddComponent<ui::Label>();
  text->fontSize = 28;
  text->raycastTarget = false;
  text->hAlign = ui::Label::HAlign::Center;
  text->vAlign = ui::Label::VAlign::Middle;
  label->AddComponent<Counter>();
}

void BuildTopBar(Transform* bar) {
  auto* player = Anchored("PlayerExperience", bar, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {16, 0}, {300, 80});
  auto* exp = player->gameObject()->AddComponent<PlayerExperience>();
  // A tap on the player opens the profile board.
  player->gameObject()->AddComponent<ui::Image>()->color(Color{0, 0, 0, 0});
  // The clear image above gives the 300 by 80 area something to be tapped on; the button by itself
  // draws nothing.
  player->gameObject()->AddComponent<ui::Button>()->onClick.Add(
      [] { if (Board_UIs* b = Board_UIs::Instance()) b->OpenBoard("BoardProfile"); });
  Transform* p = player->transform();
  auto* badge = MakeImage("LevelBadge", p, {-110, 0}, {76, 76}, "stage_node", Color::FromBytes(255, 170, 60));
  badge->raycastTarget = false;
  exp->levelText = Centered(MakeLabel("Level", badge->transform(), {0, 2}, {70, 50}, "", 32, Color::white()));
  exp->playerNameText = MakeLabel("Name", p, {40, 16}, {210, 34}, "", 24, palette::text);
  auto* back = MakeImage("ExpBack", p, {40, -18}, {210, 20}, "exp_bar_back", Color::FromBytes(10, 14, 30));
  back->raycastTarget = false;
  auto* fill = MakeImage("ExpBar", back->transform(), {0, 0}, {204, 14}, "exp_bar_fill", Color::FromBytes(90, 200, 255));
  // A filled image shows part of itself by an amount, so the experience can grow without resizing
  // the bar. At 204 by 14 it leaves a rim of 3 inside the 210 by 20 back.
  fill->type = ui::Image::Type::Filled;
  fill->fillMethod = ui::Image::FillMethod::Horizontal;
  fill->raycastTarget = false;
  exp->expBar = fill;
  MakeCounter<Gold>("Gold", bar, -250, "gold_icon");
  MakeCounter<Gem>("Gem", bar, -90, "gem_icon");
  auto* settings = MakeButton("ButtonSettings", bar, {0, 0}, {64, 64}, "ui_button", palette::blue, "", 20,
                              [] { if (Board_UIs* b = Board_UIs::Instance()) b->OpenBoard("BoardSettings"); });
  auto* rect = settings->gameObject()->GetComponent<ui::RectTransform>();
  // MakeButton is given a position but no anchors, so the button is tied to the bar's right edge
  // afterwards. With the pivot on its own right edge, the -14 below is the gap between the two
  // edges.
  rect->anchors({1, 0.5f}, {1, 0.5f});
  rect->pivot({1, 0.5f});
  rect->anchoredPosition({-14, 0});
  MakeImage("Icon", rect->transform(), {0, 0}, {44, 44}, "menu_gear", Color::white())->raycastTarget = false;
}

// The banner: pages that turn by themselves and by drag, with their dots.
void BuildBanner(Transform* page, Menu* menu) {
  auto* banner = Anchored("Banner", page, {1, 1}, {1, 1}, {1, 1}, {-16, -16}, {260, 128});
  GameObject* b = banner->gameObject();
  b->AddComponent<ui::Image>()->color(Color{0, 0, 0, 0.35f});
  b->AddComponent<ui::RectMask2D>();
  auto* content = MakeRect("Content", banner->transform(), {0, 0}, {260, 128});
  struct Page {
    const char* key;
    Color color;
  };
  const Page pages[] = {{"menu_arena", palette::blue}, {"menu_tournament", Color::FromBytes(150, 90, 220)}};
  float x = 0;
  for (const Page& p : pages) {
    // Both pages lead to tab 4, the ranking page, which holds the buttons for the arena and the
    // tournament.
    MakeButton(std::string("Page") + p.key, content->transform(), {x, 0}, {244, 80}, "ui_button", p.color, Text(p.key),
               28, [menu] { menu->SelectTab(4); });
    // One step is the banner's own width, so each stop shows one page. The 244-wide button leaves
    // 8 free on each side, and the mask hides the neighbour.
    x += 260;
  }
  auto* dots = MakeRect("PageNode", banner->transform(), {0, -52}, {120, 20});
  auto* row = dots->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
  row->spacing = 8;
  row->childAlignment = ui::Alignment::MiddleCenter;
  dots->gameObject()->AddComponent<moreGame::PageNode>()->nodeSource = engine::Templates::Find("PageDot");
  auto* snap = b->AddComponent<moreGame::ScrollRectSnap>();
  snap->content = content;
  b->AddComponent<BannerAutoDrag>();
}

// Builds the canvas from back to front, since later children cover earlier ones: backdrop, pages,
// bars, version line and, at the end, the carousel panel. The Menu component is created before the
// pages because the banner's callbacks capture it. The returned root is what the tutorial is
// given.
engine::Transform* BuildMenuCanvas() {
  auto* canvas = MakeCanvas("CanvasMenu", 0);
  Transform* root = canvas->transform();
  auto* back = MakeStretched("Backdrop", root)->gameObject();
  auto* backImage = back->AddComponent<ui::Image>();
  backImage->sprite("start_backdrop");
  backImage->color(Color::FromBytes(150, 200, 255));
  auto* slide = back->AddComponent<BackgroundSlide>();
  slide->image = back->AddComponent<ImageMaterial>();
  slide->direction = {0.01f, 0.0f};
  back->AddComponent<VantexNet>();

  // The pages fill the screen between the top bar and the tab bar.
  auto* pages = MakeStretched("Pages", root);
  // 120 is the tab bar's height and 100 the top bar's. Change these with the bars, or the pages
  // slip under them or leave a gap.
  pages->offsetMin({0, 120});
  pages->offsetMax({0, -100});
  auto* menuObject = GameObject::Create("Menu", root);
  auto* menu = menuObject->AddComponent<Menu>();
  for (const TabSpec& tab : kTabs) {
    GameObject* page = MakePage(tab.page, pages->transform());
    menu->tabs.emplace_back(page);
    // Copied into a string so that == compares text; between two const char* it would compare
    // addresses. The last branch takes any other name, so a sixth tab without its own branch would
    // become a second ranking page.
    const std::string name = tab.page;
    if (name == "TabShop") {
      BuildShopPage(page);
    } else if (name == "TabHeroes") {
      BuildHeroesPage(page);
    } else if (name == "TabHome") {
      page->AddComponent<TabHome>();
      BuildMap(page);
      BuildBanner(&page->transform(), menu);
      BuildOfferButtons(&page->transform());
    } else if (name == "TabVehicles") {
      BuildVehiclesPage(page);
    } else {
      BuildRankingPage(page);
    }
  }

  auto* top = Anchored("TopBar", root, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100});
  top->gameObject()->AddComponent<ui::Image>()->color(kBar);
  BuildTopBar(top->transform());
  BuildTabBar(root, menu);
  // Rewards burst from where they were won toward the two counters.
  auto* effects = GameObject::Create("EffectManager");
  effects->AddComponent<BE::BonusEffect>();
  auto* bursts = effects->AddComponent<EffectManager>();
  // These paths follow the names given in MakeCounter: the pill Gold or Gem, then its child Icon.
  // They can be looked up only after BuildTopBar, and renaming a pill would leave the bursts
  // without a target.
  bursts->goldTrans = top->transform()->Find("Gold/Icon");
  bursts->gemTrans = top->transform()->Find("Gem/Icon");
  bursts->goldIcon = engine::SpriteLibrary::Instance().Find("gold_icon");
  bursts->gemIcon = engine::SpriteLibrary::Instance().Find("gem_icon");

  auto* version = Anchored("Version", root, {1, 0}, {1, 0}, {1, 0}, {-10, 124}, {260, 28});
  auto* versionText = version->gameObject()->AddComponent<ui::Label>();
  versionText->fontSize = 18;
  versionText->color({1, 1, 1, 0.6f});
  versionText->hAlign = ui::Label::HAlign::Right;
  versionText->raycastTarget = false;
  version->gameObject()->AddComponent<VersionDisplay>();

  // After the tab bar: the schedule's return from a hero trial follows its first choice.
  auto* controller = GameObject::Create("GameMenu_Controller", root)->AddComponent<GameMenu_Controller>();
  // The controller's two links, at the home page's lower left.
  Transform* home = &menu->GetTab(2)->transform();
  auto* links = Anchored("Links", home, {0, 0}, {0, 0}, {0, 0}, {16, 16}, {200, 208});
  MakeButton("ButtonFeedback", links->transform(), {0, 70}, {190, 58}, "ui_button", palette::blue, Text("menu_feedback"), 22,
             [controller] { controller->Feedback(); });
  MakeButton("ButtonCrossGame", links->transform(), {0, 2}, {190, 58}, "ui_button", palette::blue, Text("start_more_games"),
             22, [controller] { controller->OpenCrossGame(); });
  // The carousel of the maker's games, over the menu while it is open.
  BuildMoreGamePanel(root);
  // Needs BuildMoreGamePanel to have run: the panel is taken by name from under the root, and the
  // button's callback keeps the object so that it can switch it on.
  GameObject* moreGame = root->Find("MoreGame")->gameObject();
  MakeButton("ButtonMoreGame", links->transform(), {0, -66}, {190, 58}, "ui_button", palette::blue, Text("moregame_title"),
             22, [moreGame] { moreGame->SetActive(true); });
  return root;
}

// ---- boards and popups

StageLevel* MakeStageLevel(Transform* parent, int index) {
  // The index, 0 to 2, picks the caption, the icon, the place and, by a cast, the GameLevel. The
  // first three values of that enum must therefore run normal, hard, very hard, like these arrays.
  // x comes to -220, 0 and 220, so the 200-wide frames leave 20 between them.
  static const char* const kKeys[] = {"level_normal", "level_hard", "level_veryhard"};
  static const char* const kIcons[] = {"level_icon_normal", "level_icon_hard", "level_icon_veryhard"};
  const float x = -220.0f + 220.0f * static_cast<float>(index);
  auto* frame = MakeImage(std::string("Level") + kKeys[index], parent, {x, 74}, {200, 200}, "ui_panel",
                          Color::FromBytes(56, 70, 118));
  auto* level = frame->gameObject()->AddComponent<StageLevel>();
  level->gameLevel = static_cast<GameLevel>(index);
  auto* sprites = frame->gameObject()->AddComponent<ImageUI>();
  sprites->sprs = {"ui_panel", "rounded_panel"};
  sprites->updateImage = false;
  level->imageUI = sprites;
  Transform* t = frame->transform();
  auto* selected = MakeImage("Selected", t, {0, 0}, {214, 214}, "stage_node_ring", palette::gold);
  selected->raycastTarget = false;
  // Hidden at once, so no level looks chosen until something marks one. The cleared check is left
  // on and handed over as starObj.
  selected->gameObject()->SetActive(false);
  level->selectedObj = selected->gameObject();
  auto* icon = MakeImage("Icon", t, {0, 22}, {110, 110}, kIcons[index], Color::white());
  icon->raycastTarget = false;
  level->icon = icon->gameObject()->AddComponent<ImageMaterial>();
  Centered(MakeLabel("Name", t, {0, -66}, {190, 40}, Text(kKeys[index]), 26, Color::white()));
  auto* cleared = MakeImage("Cleared", t, {70, 70}, {50, 50}, "check_mark", Color::white());
  cleared->raycastTarget = false;
  level->starObj = cleared->gameObject();
  auto* press = frame->gameObject()->AddComponent<ui::Button>();
  press->onClick.Add([level] { level->Select(); });
  return level;
}

void BuildSelectLevelBoard(Transform* boards) {
  auto* board = MakeStretched("BoardSelectLevel", boards)->gameObject();
  board->AddComponent<ui::Image>()->color(palette::dim);
  auto* select = board->AddComponent<BoardSelectLevel>();
  // The function itself is handed over, not its result, so the board can ask about a stage at the
  // time it needs to.
  select->stageProblem = StageBuildProblem;
  auto* panel = MakeImage("Panel", &board->transform(), {0, 0}, {720, 650}, "ui_panel", palette::panel);
  Transform* p = panel->transform();
  select->stageText = Centered(MakeLabel("Stage", p, {0, 280}, {600, 60}, "", 42, palette::gold));
  select->star = MakeStageStars(p, {0, 226}, 46, 54);
  for (int i = 0; i < 3; ++i) MakeStageLevel(p, i);
  Centered(MakeLabel("RewardsTitle", p, {0, -62}, {600, 36}, Text("menu_rewards"), 24, palette::text));
  auto* rewards = MakeRect("Rewards", p, {0, -146}, {640, 110});
  auto* row = rewards->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
  row->spacing = 14;
  row->childAlignment = ui::Alignment::MiddleCenter;
  select->rewardsList = rewards->gameObject()->AddComponent<RewardsList>();
  MakeButton("ButtonPlay", p, {0, -266}, {280, 84}, "ui_button", palette::ok, Text("menu_play"), 36,
             [select] { select->Play(); });
  // Closes through Board_UIs by name instead of hiding the object directly, so the string must
  // match the root's name above. Without an instance the tap does nothing.
  MakeButton("ButtonClose", p, {326, 292}, {64, 64}, "ui_button", palette::cancel, "X", 30,
             [] { if (Board_UIs* b = Board_UIs::Instance()) b->CloseBoard("BoardSelectLevel"); });
  board->SetActive(false);
}

// A toggle: its box, the check mark drawn while on, its caption.
ui::Toggle* MakeToggle(const std::string& name, Transform* parent, Vector2 pos, const std::string& caption,
                       ui::ToggleGroup* group) {
  // A group selects the narrower form. In its 220-wide box the check covers -102 to -58 and the
  // text -56 to 104. A lone toggle is 300 wide, with the check at -142 to -98 and the text at -96
  // to 144. Change box, check and text together, or they overlap.
  auto* box = MakeImage(name, parent, pos, {220, 64}, "rounded_panel", Color::FromBytes(56, 70, 118));
  if (!group) box->rectTransform()->sizeDelta({300, 64});
  auto* toggle = box->gameObject()->AddComponent<ui::Toggle>();
  auto* check = MakeImage("Check", box->transform(), {group ? -80.0f : -120.0f, 0}, {44, 44}, "check_mark", Color::white());
  check->raycastTarget = false;
  toggle->graphic = check;
  Centered(MakeLabel("Text", box->transform(), {24, 0}, {group ? 160.0f : 240.0f, 50}, caption, 24, Color::white()));
  // Toggles in one group exclude each other. With a null group the toggle stays independent, as
  // the screen vibration one does.
  if (group) toggle->group(group);
  return toggle;
}

// Value is the component that ties the slider to one kind of volume. It sits on the number label
// and is given the slider; the rest of the row is the same for music and sound.
template <typename Value>
void MakeVolume(const char* name, Transform* parent, float y, const char* key) {
  auto* caption = MakeLabel(std::string(name) + "Caption", parent, {-236, y}, {180, 44}, Text(key), 26, palette::text);
  caption->vAlign = ui::Label::VAlign::Middle;
  auto* track = MakeImage(name, parent, {36, y}, {360, 22}, "exp_bar_back", Color::FromBytes(18, 22, 40));
  auto* slider = track->gameObject()->AddComponent<ui::Slider>();
  auto* fill = MakeRect("Fill", track->transform(), {0, 0}, {0, 0});
  // Anchored to the left edge at full height with a size of zero, the fill starts with no width.
  // The slider gets it as fillRect, to stretch it with the value.
  fill->anchors({0, 0}, {0, 1});
  fill->gameObject()->AddComponent<ui::Image>()->sprite("exp_bar_fill");
  fill->gameObject()->GetComponent<ui::Image>()->color(Color::FromBytes(90, 200, 255));
  fill->gameObject()->GetComponent<ui::Image>()->raycastTarget = false;
  slider->fillRect = fill;
  auto* handle = MakeImage("Handle", track->transform(), {0, 0}, {40, 40}, "circle", Color::white());
  handle->raycastTarget = false;
  slider->handleRect = handle->rectTransform();
  auto* label = MakeLabel(std::string(name) + "Value", parent, {282, y}, {100, 44}, "", 26, Color::white());
  label->vAlign = ui::Label::VAlign::Middle;
  label->gameObject()->AddComponent<Value>()->slider = slider;
}

void BuildSettingsBoard(Transform* boards) {
  auto* board = MakeStretched("BoardSettings", boards)->gameObject();
  board->AddComponent<ui::Image>()->color(palette::dim);
  auto* settings = board->AddComponent<BoardSettings>();
  // As narrow as the tallest window's width.
  auto* panel = MakeImage("Panel", &board->transform(), {0, 0}, {700, 620}, "ui_panel", palette::panel);
  Transform* p = panel->transform();
  Centered(MakeLabel("Title", p, {0, 262}, {600, 60}, "<b>" + Text("settings_title") + "</b>", 42, palette::gold));
  Centered(MakeLabel("Graphic", p, {0, 196}, {600, 40}, Text("settings_graphic"), 26, palette::text));
  // The three quality toggles share this group, so one excludes the others. At 220 wide and 226
  // apart they take 672 of the panel's 700.
  auto* group = panel->gameObject()->AddComponent<ui::ToggleGroup>();
  settings->graphicLow = MakeToggle("GraphicLow", p, {-226, 140}, Text("settings_low"), group);
  settings->graphicMedium = MakeToggle("GraphicMedium", p, {0, 140}, Text("settings_medium"), group);
  settings->graphicHigh = MakeToggle("GraphicHigh", p, {226, 140}, Text("settings_high"), group);
  settings->screenVibration = MakeToggle("ScreenVibration", p, {0, 56}, Text("settings_shake"), nullptr);
  MakeVolume<MusicSliderValue>("Music", p, -30, "settings_music");
  MakeVolume<SoundSliderValue>("Sound", p, -100, "settings_sound");
  MakeButton("ButtonPrivacy", p, {-150, -210}, {260, 70}, "ui_button", palette::blue, Text("settings_privacy"), 24,
             [settings] { settings->OnClickPrivacyPolicy(); });
  MakeButton("ButtonGroup", p, {150, -210}, {260, 70}, "ui_button", palette::blue, Text("settings_community"), 24,
             [settings] { settings->GoToGroup(); });
  MakeButton("ButtonLanguage", p, {0, -274}, {260, 56}, "ui_button", palette::blue, Text("menu_language"), 24,
             [] { if (Board_UIs* b = Board_UIs::Instance()) b->OpenBoard("BoardLanguage"); });
  MakeButton("ButtonClose", p, {306, 276}, {64, 64}, "ui_button", palette::cancel, "X", 30,
             [] { if (Board_UIs* b = Board_UIs::Instance()) b->CloseBoard("BoardSettings"); });
  board->SetActive(false);
}

// Buttons open these boards by object name, so a builder left out here still compiles but leaves
// its button with nothing to open.
void BuildMenuBoards(Transform* boards) {
  BuildSelectLevelBoard(boards);
  BuildSettingsBoard(boards);
  BuildCollectionBoards(boards);
  BuildOnlineBoards(boards);
  BuildArenaBoard(boards);
  BuildTournamentBoard(boards);
  BuildRewardBoards(boards);
  BuildCommerceBoards(boards);
}

// There is no close button: on this panel the player answers with Continue() or Ignore().
void BuildRemindUpgradePopup(Transform* popups) {
  auto* root = MakeStretched("PopupRemindUpgrade", popups)->gameObject();
  root->AddComponent<ui::Image>()->color(palette::dim);
  auto* popup = root->AddComponent<PopupRemindUpgrade>();
  auto* panel = MakeImage("Panel", &root->transform(), {0, 0}, {640, 340}, "ui_panel", palette::panel);
  Transform* p = panel->transform();
  Centered(MakeLabel("Text", p, {0, 50}, {580, 180}, Text("notice_remind_upgrade"), 28, palette::text));
  MakeButton("ButtonUpgrade", p, {-140, -110}, {240, 70}, "ui_button", palette::ok, Text("menu_upgrade"), 28,
             [popup] { popup->Continue(); });
  MakeButton("ButtonIgnore", p, {140, -110}, {240, 70}, "ui_button", palette::blue, Text("menu_remind_ignore"), 28,
             [popup] { popup->Ignore(); });
  root->SetActive(false);
}

// The root is left active while the caller goes on building; each caller hides it as its last
// step.
GameObject* MakePopupRoot(const char* name, Transform* popups) {
  auto* root = MakeStretched(name, popups)->gameObject();
  root->AddComponent<ui::Image>()->color(palette::dim);
  return root;
}

RewardsList* MakeRewardsRow(Transform* parent, Vector2 pos) {
  auto* rewards = MakeRect("Rewards", parent, pos, {700, 112});
  auto* row = rewards->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
  row->spacing = 14;
  row->childAlignment = ui::Alignment::MiddleCenter;
  return rewards->gameObject()->AddComponent<RewardsList>();
}

void BuildChestRewardPopup(Transform* popups) {
  GameObject* root = MakePopupRoot("PopupChestReward", popups);
  Transform* t = &root->transform();
  Centered(MakeLabel("Title", t, {0, 300}, {900, 70}, "<b>" + Text("menu_zone_chest") + "</b>", 44, palette::gold));
  auto* chest = MakeRect("ChestHolder", t, {0, 10}, {300, 300});
  // BuildChest fills the holder it is given, and the skeleton is fetched from the holder's
  // children below. BuildChestEquipmentPopup keeps the returned pointer instead.
  templates::BuildChest(*chest->gameObject(), 190, true);
  auto* popup = root->AddComponent<PopupChestReward>();
  popup->rewardsList = MakeRewardsRow(t, {0, -150});
  popup->skeletonGraphic = chest->gameObject()->GetComponentInChildren<engine::SkeletonPlayer>(true);
  popup->buttonContinue = MakeButton("ButtonContinue", t, {0, -260}, {260, 76}, "ui_button", palette::ok,
                                     Text("button_continue"), 30, [popup] { popup->Continue(); })
                              ->gameObject();
  root->SetActive(false);
}

void BuildChestEquipmentPopup(Transform* popups) {
  GameObject* root = MakePopupRoot("PopupChestEquipment", popups);
  Transform* t = &root->transform();
  auto* popup = root->AddComponent<PopupChestEquipment>();
  // Both chests are built on one spot and pushed in this order: skeletonGraphics[0] is the normal
  // chest, [1] the VIP one. Both are left visible here.
  for (const char* name : {"ChestNormal", "ChestVip"}) {
    auto* holder = MakeRect(name, t, {0, 90}, {300, 300});
    auto* chest = templates::BuildChest(*holder->gameObject(), 170, true);
    // The VIP chest is the same build with a violet tint on its body and lid. A part not found by
    // its path is skipped, but one that is found must carry an Image.
    if (std::string(name) == "ChestVip")
      for (const char* bone : {"Body", "Body/Lid"})
        if (Transform* b = chest->transform()->Find(bone))
          b->gameObject()->GetComponent<ui::Image>()->color(Color::FromBytes(200, 140, 255));
    popup->skeletonGraphics.push_back(chest);
  }
  auto* rows = MakeRect("Items", t, {0, -110}, {900, 240});
  auto* grid = rows->gameObject()->AddComponent<ui::GridLayoutGroup>();
  // Seven columns take 7 * 110 + 6 * 12 = 842 of the 900 width, and two rows take 232 of the 240
  // height, so up to 14 items fit.
  grid->cellSize = {110, 110};
  grid->spacing = {12, 12};
  grid->childAlignment = ui::Alignment::UpperCenter;
  grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 7;
  popup->equipmentStruct.source = engine::Templates::Find("EquipmentPreviewRow");
  popup->equipmentStruct.parent = rows->transform();
  popup->buttonContinue = MakeButton("ButtonContinue", t, {0, -290}, {260, 76}, "ui_button", palette::ok,
                                     Text("button_continue"), 30, [popup] { popup->Continue(); })
                              ->gameObject();
  root->SetActive(false);
}

void BuildZoneBarrierPopup(Transform* popups) {
  GameObject* root = MakePopupRoot("PopupZoneBarrier", popups);
  auto* popup = root->AddComponent<PopupZoneBarrier>();
  auto* panel = MakeImage("Panel", &root->transform(), {0, 0}, {760, 470}, "ui_panel", palette::panel);
  Transform* p = panel->transform();
  Centered(MakeLabel("Title", p, {0, 190}, {700, 60}, "<b>" + Text("menu_zone_chest") + "</b>", 40, palette::gold));
  popup->describeText = Centered(MakeLabel("Text", p, {0, 90}, {700, 130}, "", 28, palette::text));
  popup->rewardsList = MakeRewardsRow(p, {0, -50});
  MakeButton("ButtonGo", p, {0, -175}, {240, 76}, "ui_button", palette::ok, Text("menu_go"), 32,
             [popup] { popup->Go(); });
  MakeButton("ButtonClose", p, {346, 200}, {64, 64}, "ui_button", palette::cancel, "X", 30,
             [root] { root->SetActive(false); });
  root->SetActive(false);
}

void BuildMenuPopups(Transform* popups) {
  BuildProfilePopup(popups);
  BuildRemindUpgradePopup(popups);
  BuildZoneBarrierPopup(popups);
  BuildChestRewardPopup(popups);
  BuildChestEquipmentPopup(popups);
  BuildRewardPopups(popups);
}

// After the boards: the buttons' badges ask them for news.
void BuildMenuRewardButtons(engine::Scene& scene) {
  // The home page and the boards are found again by name, because BuildSceneRoots hands the
  // boards' parent only to its callback. If either is missing, the home page goes without these
  // buttons and nothing is reported.
  Transform *home = nullptr, *boards = nullptr;
  for (GameObject* o : scene.GetRootGameObjects()) {
    if (o->name() == "CanvasMenu") home = o->transform().Find("Pages/TabHome");
    if (o->name() == "CanvasBoards") boards = o->transform().Find("Board_UIs");
  }
  if (home && boards) BuildRewardButtons(home, boards);
}

}  // namespace

// The order matters: the menu canvas first, as the tutorial is given its root; then boards and
// popups; then the reward buttons, whose badges need finished boards; and the pooling of templates
// last, after the builders that look templates up by name.
void BuildGameMenuScene(engine::Scene& scene) {
  Transform* menu = BuildMenuCanvas();
  BuildSceneRoots(
      [menu](Transform* boards) {
        BuildMenuBoards(boards);
        BuildMenuTutorial(menu, boards);
      },
      BuildMenuPopups);
  BuildMenuRewardButtons(scene);
  PoolEveryTemplate(scene);
}

}  // namespace scenes
