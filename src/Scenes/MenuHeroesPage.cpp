// The heroes page: its sub-page buttons, the hero shown large beside (or
// above, on a tall screen) the list of heroes, the equipment page and the
// drones page.
#include <string>

#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Layout.h>
#include <engine/ui/Selectable.h>

#include "GameMenu/Tabs/TabHeroes/HeroInventory.h"
#include "GameMenu/Tabs/TabHeroes/HeroMenuButtonTab.h"
#include "GameMenu/Tabs/TabHeroes/TabHeroMenu.h"
#include "GameMenu/Tabs/TabHeroes/TabHeroes.h"
#include "Scenes/MenuBuild.h"
#include "Scenes/MenuCollection.h"
#include "Scenes/MenuCollectionParts.h"
#include "Scenes/SceneUi.h"
#include "Scripts/Others/ImageUI.h"
#include "Scripts/Others/ObjectRenderer/ObjectRenderer.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace scenes {
namespace {

// The same colour is written out again for the skill rows and info panels on the boards; change
// them together to keep them alike.
const Color kPane = Color::FromBytes(30, 38, 66);

// One line of the shown hero's values: an icon and its number.
ui::Label* StatLine(Transform* parent, const char* name, Vector2 pos, const char* icon) {
  // Icon and number share one parent, so the line moves as a unit. The icon ends at x -58 and the
  // number starts at -53.
  auto* line = MakeRect(name, parent, pos, {200, 44});
  MakeImage("Icon", line->transform(), {-78, 0}, {40, 40}, icon, Color::white())->raycastTarget = false;
  auto* value = MakeLabel("Value", line->transform(), {22, 0}, {150, 44}, "", 28, palette::text);
  value->vAlign = ui::Label::VAlign::Middle;
  return value;
}

// Builds the shown hero's side of the page. The parts go under the pane, but the references go to
// TabHeroes, which sits on the page and handles the button presses.
void BuildHeroShow(Transform* pane, TabHeroes* tab) {
  auto* back = pane->gameObject()->AddComponent<ui::Image>();
  back->sprite("rounded_panel");
  back->color(kPane);
  back->raycastTarget = false;
  // Everything sits in a 420 x 400 block in the pane's middle.
  Transform* t = MakeRect("Show", pane, {0, 0}, {420, 400})->transform();
  auto* figure = MakeRect("Preview", t, {-95, 70}, {200, 200});
  // Draws the 200 square preview at 170; the renderer is on the scaled object itself.
  figure->transform()->localScale({0.85f, 0.85f, 1});
  tab->preview = figure->gameObject()->AddComponent<ObjectRenderer>();
  auto* levelBadge = MakeImage("LevelBadge", t, {100, 140}, {180, 48}, "rounded_panel", Color{0, 0, 0, 0.35f});
  levelBadge->raycastTarget = false;
  MakeLabel("Caption", levelBadge->transform(), {-30, 0}, {110, 44}, Text("menu_level"), 24, palette::gold)->vAlign =
      ui::Label::VAlign::Middle;
  tab->levelText = MakeLabel("Level", levelBadge->transform(), {58, 0}, {70, 44}, "", 28, Color::white());
  tab->levelText->vAlign = ui::Label::VAlign::Middle;
  tab->damageText = StatLine(t, "Damage", {100, 82}, "skill_damage_icon");
  tab->hpText = StatLine(t, "Hp", {100, 32}, "skill_hp_icon");

  // Gives the page's buttons one size and sprite and returns the object, which is what the tab's
  // fields hold. The action is a generic parameter because each handler is a lambda of its own
  // type.
  auto button = [t](const char* name, Vector2 pos, Color color, const char* key, auto action) {
    return MakeButton(name, t, pos, {196, 64}, "ui_button", color, Text(key), 26, action)->gameObject();
  };
  // Upgrade and unlock share the left place and both call ShowInfomation, so neither spends
  // anything directly from here. Select, try and the selected marker share the right place. The
  // tab has to keep one active in each; the builder leaves the choice open.
  tab->buttonUpgrade = button("ButtonUpgrade", {-104, -110}, palette::ok, "menu_upgrade", [tab] { tab->ShowInfomation(); });
  tab->buttonUnlock = button("ButtonUnlock", {-104, -110}, palette::gold, "menu_unlock", [tab] { tab->ShowInfomation(); });
  tab->buttonSelect = button("ButtonSelect", {104, -110}, palette::blue, "menu_select", [tab] { tab->Select(); });
  tab->buttonTry = button("ButtonTry", {104, -110}, Color::FromBytes(150, 90, 220), "menu_try", [tab] { tab->Try(); });
  auto* selected = MakeImage("Selected", t, {104, -110}, {196, 64}, "rounded_panel", Color{0, 0, 0, 0.35f});
  selected->raycastTarget = false;
  Centered(MakeLabel("Text", selected->transform(), {0, 0}, {190, 60}, Text("menu_selected"), 26, palette::gold));
  tab->selectedObj = selected->gameObject();
  tab->buttonTeamMatch =
      button("ButtonTeamMatch", {0, -176}, Color::FromBytes(60, 160, 170), "menu_team", [tab] { tab->TeamMatch(); });
  // The page's own badge: the shown hero's next level is affordable.
  MakeBadge(&tab->buttonUpgrade.get()->transform(), {86, 22}, tab->gameObject(),
            {EventID::GoldChanged, EventID::HeroShowingChanged, EventID::HeroLevelChanged, EventID::HeroUnlocked});
}

// The inventory component goes on the pane and gets the item template and the grid; no heroes are
// added here.
void BuildHeroList(Transform* pane) {
  auto* inventory = pane->gameObject()->AddComponent<HeroInventory>();
  inventory->heroInventoryItemSource = engine::Templates::Find("HeroInventoryItem");
  inventory->heroInventoryItemParent = MakeScrollGrid("List", pane, {120, 120}, 12);
}

// Lets the split group place the hero and the list. An area of 1200 by 600 has an aspect of 2,
// above 1.2, and goes side by side; one of 600 by 1000 has 0.6 and is stacked.
void BuildSubPage0(GameObject* page, TabHeroes* tab) {
  auto* split = page->AddComponent<ui::SplitLayoutGroup>();
  split->sideBySideAspect = 1.2f;
  split->firstFraction = 0.45f;
  split->spacing = 12;
  split->padding = {12, 12, 4, 12};
  // Must be made before the list: the first child gets the 0.45 share. The sizes given to both
  // panes are only starting values, as the split sets the real ones.
  BuildHeroShow(MakeRect("HeroShow", &page->transform(), {0, 0}, {420, 400})->transform(), tab);
  BuildHeroList(MakeRect("HeroList", &page->transform(), {0, 0}, {420, 400})->transform());
}

struct SubPage {
  // Names the page's object and, after "Button", its button.
  const char* name;
  const char* key;
};
// The order here is the tab number, used by the buttons' handlers and by the GetTab calls below.
constexpr SubPage kSubPages[] = {
    {"PageHeroes", "menu_sub_heroes"}, {"PageEquipment", "menu_sub_equipment"}, {"PageDrones", "menu_sub_drones"}};

}  // namespace

// Creates the row of buttons, the empty pages and the switcher that ties them together, and only
// then fills the pages. TabHeroes goes on the page itself, so that the first sub-page can hand its
// parts to it.
void BuildHeroesPage(GameObject* page) {
  auto* tab = page->AddComponent<TabHeroes>();
  Transform* t = &page->transform();
  // Spans the page's full width and ends 66 below the top; the pages start at 70.
  auto* row = Anchored("SubTabs", t, {0, 1}, {1, 1}, {0.5f, 1}, {0, -6}, {0, 60});
  auto* layout = row->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
  layout->spacing = 12;
  layout->childAlignment = ui::Alignment::MiddleCenter;
  auto* pages = MakeStretched("SubPages", t);
  pages->offsetMax({0, -70});

  // The switcher is made after its pages and buttons: it shows page 0 as it is created.
  auto* switcherObject = GameObject::Create("TabHeroMenu", t);
  // Kept inactive while its lists are being filled, so it cannot start with no pages to show.
  switcherObject->SetActive(false);
  auto* switcher = switcherObject->AddComponent<TabHeroMenu>();
  int index = 0;
  for (const SubPage& sub : kSubPages) {
    // The handler copies index, so each button keeps its own number: the equipment button still
    // selects 1 after the loop has counted on to 3.
    auto* button = MakeButton(std::string("Button") + sub.name, row->transform(), {0, 0}, {210, 54}, "rounded_panel",
                              Color::white(), "", 24, [switcher, index] { switcher->SelectTab(index); });
    auto* look = button->gameObject()->AddComponent<ImageUI>();
    look->sprs = {"rounded_panel", "ui_button"};
    look->updateImage = false;
    button->gameObject()->GetComponent<ui::Image>()->color(palette::blue);
    auto* caption = button->gameObject()->GetComponentInChildren<ui::Label>(true);
    caption->text(Text(sub.key));
    auto* buttonTab = button->gameObject()->AddComponent<HeroMenuButtonTab>();
    buttonTab->imageUI = look;
    buttonTab->text = caption;
    // Buttons and tabs are matched by position, so each pass must add exactly one to both lists.
    switcher->buttons.emplace_back(buttonTab);
    GameObject* subPage = MakeStretched(sub.name, pages->transform())->gameObject();
    switcher->tabs.emplace_back(subPage);
    ++index;
  }
  // These numbers follow the order of kSubPages; moving an entry there means changing the calls
  // here as well.
  BuildSubPage0(switcher->GetTab(0), tab);
  BuildEquipmentPage(switcher->GetTab(1));
  BuildDronesPage(switcher->GetTab(2));
  // Comes last, so the switcher starts with its buttons and pages complete and filled.
  switcherObject->SetActive(true);
}

}  // namespace scenes
