// The rows of the menu's collection: hero cells, and the rows of the drone,
// equipment, merge, team and vehicle lists.
#include <string>
#include <vector>

#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>
#include <engine/ui/Label.h>
#include <engine/ui/Layout.h>
#include <engine/ui/Selectable.h>

#include "GameMenu/Boards/BoardEquipmentMerge/EquipmentMergeItem.h"
#include "GameMenu/Boards/BoardHeroTeam/HeroTeamItem.h"
#include "GameMenu/Tabs/TabHeroes/DroneInventoryItem.h"
#include "GameMenu/Tabs/TabHeroes/EquipmentInventoryItem.h"
#include "GameMenu/Tabs/TabHeroes/HeroInventoryItem.h"
#include "GameMenu/Tabs/TabVehicles/VehicleItem.h"
#include "Scenes/SceneUi.h"
#include "Scripts/Others/ImageUI.h"
#include "GameMenu/UIs/NoticeNode.h"
#include "Scenes/MenuBuild.h"
#include "Templates/MenuTemplates.h"
#include "Templates/TemplateParts.h"

using engine::Color;
using engine::GameObject;
using engine::Templates;
using engine::Transform;
using scenes::Text;
using engine::Vector2;
namespace ui = engine::ui;

namespace templates {
namespace {

const Color kCell = Color::FromBytes(44, 54, 92);
const Color kGold = Color::FromBytes(255, 213, 79);

// The label ignores raycasts, so a tap on it still reaches the backdrop that the cell's button
// uses.
ui::Label* CellLabel(GameObject& parent, const char* name, Vector2 pos, Vector2 size, float fontSize) {
  auto* o = Child(parent, name);
  Rect(*o, size)->anchoredPosition(pos);
  auto* label = o->AddComponent<ui::Label>();
  label->fontSize = fontSize;
  label->hAlign = ui::Label::HAlign::Center;
  label->vAlign = ui::Label::VAlign::Middle;
  label->raycastTarget = false;
  return label;
}

// A marker over the cell, hidden until its owner shows it.
GameObject* Marker(GameObject& parent, const char* name, const char* sprite, Vector2 size, Vector2 pos, Color color) {
  auto* o = Child(parent, name);
  Image(*o, sprite, size, color)->raycastTarget = false;
  Rect(*o, size)->anchoredPosition(pos);
  // Parts that must show together with a hidden parent, such as the padlock inside a lock overlay,
  // are switched on again by the caller.
  o->SetActive(false);
  return o;
}

// The icon of a cell: a native-size sprite under a holder that scales it to fit.
ui::Image* CellIcon(GameObject& parent, Vector2 pos, float scale) {
  // Position and scale sit on the holder, so the icon below keeps its native size. At 0.72 a 128
  // sprite shows about 92 wide, at 0.6 about 77, at 0.8 about 102.
  auto* holder = Child(parent, "IconHolder");
  Rect(*holder, {96, 96})->anchoredPosition(pos);
  holder->transform().localScale({scale, scale, 1});
  auto* icon = Child(*holder, "Icon");
  auto* image = Image(*icon, "hero_raphen_icon", {128, 128});
  image->raycastTarget = false;
  // Callers get the inner image, not the holder, so swapping its sprite leaves placement and scale
  // alone.
  return image;
}

// A red dot on the cell's corner while the cell has news.
void CellBadge(GameObject& cell, std::vector<EventID> events) {
  // The dot sits in the upper left corner, clear of the check mark in the upper right.
  auto* dot = Marker(cell, "Badge", "circle", {26, 26}, {-44, 44}, Color::FromBytes(236, 56, 56));
  // Marker returns its object hidden, so the dot is switched on before it gets its NoticeNode.
  dot->SetActive(true);
  auto* node = dot->AddComponent<NoticeNode>();
  node->target = &cell;
  // The list came in by value, so moving it hands it over without a second copy.
  node->eventsCatcher = std::move(events);
}

// An equipment cell, 110 x 110: the rank frame, the kind's icon and "Lv. {0}".
struct EquipmentCell {
  ui::Image* icon;
  ui::Label* level;
  ImageUI* rank;
  ui::Image* back;
};
// Builds the part that the inventory and the merge cell have in common. The caller adds its own
// item component and copies the pointers over; the objects belong to the root's tree, not to the
// returned record.
EquipmentCell MakeEquipmentCell(GameObject& root) {
  root.AddComponent<ui::LayoutElement>();
  auto* back = Image(root, "equipment_rank_1", {110, 110});
  ImageUI* ranks = RankFrames(root);
  ui::Image* icon = CellIcon(root, {0, 8}, 0.6f);
  ui::Label* level = CellLabel(root, "Level", {0, -38}, {104, 28}, 22);
  // The values follow the field order of EquipmentCell, not the order in which the parts were
  // made.
  return {icon, level, ranks, back};
}

// A clickable cell's button on its backdrop.
template <typename Item>
void CellButton(GameObject& root, ui::Image* back, Item* item) {
  // Item only needs a Select method, resolved at compile time, so the item classes need no common
  // base. The item lives on the same root as the button that holds its pointer.
  auto* button = root.AddComponent<ui::Button>();
  button->targetGraphic = back;
  button->onClick.Add([item] { item->Select(); });
}

// CellLabel centres the text; a caller that wants another alignment sets it afterwards, as the
// vehicle's description does.
ui::Label* RowText(GameObject& parent, const char* name, Vector2 pos, Vector2 size, float fontSize, Color color) {
  ui::Label* label = CellLabel(parent, name, pos, size, fontSize);
  label->color(color);
  return label;
}

}  // namespace

// Each builder puts the backdrop and the item component on the root first, then hangs the parts
// below and stores them in the item. CellButton comes last in the cells because it needs both the
// backdrop and the item.
void RegisterCollectionTemplates() {
  Templates::Register("HeroInventoryItem", [](GameObject& root) {
    auto* back = Image(root, "rounded_panel", {120, 120}, kCell);
    root.AddComponent<ui::LayoutElement>();
    auto* item = root.AddComponent<HeroInventoryItem>();
    // At 132 the ring reaches 6 beyond the 120 cell on each side, so it frames the cell instead of
    // covering it.
    item->selectingObj = Marker(root, "Selecting", "ring", {132, 132}, {0, 0}, kGold);
    item->icon = CellIcon(root, {0, 10}, 0.72f);
    item->levelText = CellLabel(root, "Level", {0, -44}, {110, 28}, 22);
    item->selectedObj = Marker(root, "Selected", "check_mark", {36, 36}, {42, 42}, Color::white());
    auto* lock = Marker(root, "Lock", "rounded_panel", {120, 120}, {0, 0}, Color{0, 0, 0, 0.55f});
    // The padlock is active inside the hidden overlay, so the item switches one object and both
    // appear or vanish together.
    Marker(*lock, "Icon", "lock_icon", {48, 48}, {0, 0}, Color::white())->SetActive(true);
    item->lockObj = lock;
    // Among the cells built here, this is the one that carries a badge.
    CellBadge(root, {EventID::GoldChanged, EventID::HeroShowingChanged, EventID::HeroLevelChanged, EventID::HeroUnlocked});
    CellButton(root, back, item);
  });

  Templates::Register("DroneInventoryItem", [](GameObject& root) {
    auto* back = Image(root, "rounded_panel", {140, 140}, kCell);
    root.AddComponent<ui::LayoutElement>();
    auto* item = root.AddComponent<DroneInventoryItem>();
    item->icon = CellIcon(root, {0, 12}, 0.8f);
    item->levelText = CellLabel(root, "Level", {0, -52}, {130, 28}, 22);
    // The cell is 140 instead of 120 wide, so the check mark moves out from 42 to 50 to stay near
    // the corner.
    item->selectedObj = Marker(root, "Selected", "check_mark", {36, 36}, {50, 50}, Color::white());
    auto* lock = Marker(root, "Lock", "rounded_panel", {140, 140}, {0, 0}, Color{0, 0, 0, 0.55f});
    Marker(*lock, "Icon", "lock_icon", {48, 48}, {0, 0}, Color::white())->SetActive(true);
    item->lockObj = lock;
    CellButton(root, back, item);
  });

  Templates::Register("EquipmentInventoryItem", [](GameObject& root) {
    const EquipmentCell cell = MakeEquipmentCell(root);
    auto* item = root.AddComponent<EquipmentInventoryItem>();
    item->icon = cell.icon;
    item->levelText = cell.level;
    item->rankUI = cell.rank;
    item->selectedObj = Marker(root, "Equipped", "check_mark", {34, 34}, {40, 40}, Color::white());
    CellButton(root, cell.back, item);
  });

  Templates::Register("EquipmentMergeItem", [](GameObject& root) {
    const EquipmentCell cell = MakeEquipmentCell(root);
    auto* item = root.AddComponent<EquipmentMergeItem>();
    item->icon = cell.icon;
    item->levelText = cell.level;
    item->rankUI = cell.rank;
    // The merge cell marks a choice with a ring of 124 around the 110 cell, where the inventory
    // cell uses a check mark.
    item->selectObj = Marker(root, "Chosen", "ring", {124, 124}, {0, 0}, kGold);
    auto* lock = Marker(root, "Lock", "rounded_panel", {110, 110}, {0, 0}, Color{0, 0, 0, 0.6f});
    Marker(*lock, "Icon", "lock_icon", {40, 40}, {0, 0}, Color::white())->SetActive(true);
    item->lockObj = lock;
    CellButton(root, cell.back, item);
  });

  Templates::Register("HeroTeamItem", [](GameObject& root) {
    auto* back = Image(root, "rounded_panel", {120, 120}, kCell);
    root.AddComponent<ui::LayoutElement>();
    auto* item = root.AddComponent<HeroTeamItem>();
    // Same size and icon scale as the hero's inventory cell, but without lock, badge or selecting
    // ring.
    item->image = CellIcon(root, {0, 10}, 0.72f);
    item->levelText = CellLabel(root, "Level", {0, -44}, {110, 28}, 22);
    item->selectedObj = Marker(root, "Member", "check_mark", {36, 36}, {42, 42}, Color::white());
    CellButton(root, back, item);
  });

  // A vehicle row, 600 x 190: picture, level, description, the two upgrades or the top-level marker.
  Templates::Register("VehicleItem", [](GameObject& root) {
    // The row itself takes no taps; its two buttons do.
    Image(root, "rounded_panel", {600, 190}, kCell)->raycastTarget = false;
    root.AddComponent<ui::LayoutElement>();
    auto* item = root.AddComponent<VehicleItem>();
    auto* picture = Child(root, "Preview");
    Rect(*picture, {160, 160})->anchoredPosition({-205, 0});
    item->preview = Image(*picture, "vehicle_machineGun_large", {160, 160});
    item->preview->raycastTarget = false;
    item->levelText = RowText(root, "Level", {-20, 62}, {200, 36}, 28, kGold);
    item->describeText = RowText(root, "Describe", {40, 4}, {300, 76}, 20, Color::FromBytes(235, 240, 255));
    item->describeText->hAlign = ui::Label::HAlign::Left;
    Transform* t = &root.transform();
    auto* upgrade = scenes::MakeButton("ButtonUpgrade", t, {-20, -58}, {180, 56}, "ui_button", scenes::palette::ok, "",
                                       22, [item] { item->Upgrade(); });
    // The label that MakeButton put below the button is looked up once, so the item can write the
    // price without searching for it.
    item->priceUpgradeText = upgrade->gameObject()->GetComponentInChildren<ui::Label>(true);
    // The item keeps the whole object, not the button component, so it can hide the button with
    // everything on it.
    item->buttonUpgrade = upgrade->gameObject();
    item->buttonUpgradeMax = scenes::MakeButton("ButtonUpgradeMax", t, {176, -58}, {180, 56}, "ui_button",
                                                scenes::palette::blue, Text("menu_buy_max"), 19,
                                                [item] { item->UpgradeMax(); })
                                 ->gameObject();
    // The marker spans x -72 to 228 on the same line as the buttons, which span -110 to 70 and 86
    // to 266. It overlaps both, so it takes their place and does not stand beside them.
    auto* max = Marker(root, "Max", "rounded_panel", {300, 56}, {78, -58}, Color{0, 0, 0, 0.35f});
    RowText(*max, "Text", {0, 0}, {290, 52}, 24, kGold)->text(Text("menu_level_max"));
    item->maxObj = max;
  });
}

}  // namespace templates
