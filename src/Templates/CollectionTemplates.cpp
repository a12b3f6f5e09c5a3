// The rows of the menu's collection: hero cells, and the rows of the drone,
// equipment, merge, team and vehicle lists.
#include <string>
#include <vector>

#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>
#include <engine/ui/Label.h>
#include <engine/ui/Layout.h>
#include <engine/ui/Selectable.h>

#include "GameMenu/Tabs/TabHeroes/HeroInventoryItem.h"
#include "GameMenu/UIs/NoticeNode.h"
#include "Templates/MenuTemplates.h"
#include "Templates/TemplateParts.h"

using engine::Color;
using engine::GameObject;
using engine::Templates;
using engine::Vector2;
namespace ui = engine::ui;

namespace templates {
namespace {

const Color kCell = Color::FromBytes(44, 54, 92);
const Color kGold = Color::FromBytes(255, 213, 79);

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
  o->SetActive(false);
  return o;
}

// The icon of a cell: a native-size sprite under a holder that scales it to fit.
ui::Image* CellIcon(GameObject& parent, Vector2 pos, float scale) {
  auto* holder = Child(parent, "IconHolder");
  Rect(*holder, {96, 96})->anchoredPosition(pos);
  holder->transform().localScale({scale, scale, 1});
  auto* icon = Child(*holder, "Icon");
  auto* image = Image(*icon, "hero_raphen_icon", {128, 128});
  image->raycastTarget = false;
  return image;
}

// A red dot on the cell's corner while the cell has news.
void CellBadge(GameObject& cell, std::vector<EventID> events) {
  auto* dot = Marker(cell, "Badge", "circle", {26, 26}, {-44, 44}, Color::FromBytes(236, 56, 56));
  dot->SetActive(true);
  auto* node = dot->AddComponent<NoticeNode>();
  node->target = &cell;
  node->eventsCatcher = std::move(events);
}

}  // namespace

void RegisterCollectionTemplates() {
  Templates::Register("HeroInventoryItem", [](GameObject& root) {
    auto* back = Image(root, "rounded_panel", {120, 120}, kCell);
    root.AddComponent<ui::LayoutElement>();
    auto* item = root.AddComponent<HeroInventoryItem>();
    item->selectingObj = Marker(root, "Selecting", "ring", {132, 132}, {0, 0}, kGold);
    item->icon = CellIcon(root, {0, 10}, 0.72f);
    item->levelText = CellLabel(root, "Level", {0, -44}, {110, 28}, 22);
    item->selectedObj = Marker(root, "Selected", "check_mark", {36, 36}, {42, 42}, Color::white());
    auto* lock = Marker(root, "Lock", "rounded_panel", {120, 120}, {0, 0}, Color{0, 0, 0, 0.55f});
    Marker(*lock, "Icon", "lock_icon", {48, 48}, {0, 0}, Color::white())->SetActive(true);
    item->lockObj = lock;
    CellBadge(root, {EventID::GoldChanged, EventID::HeroShowingChanged, EventID::HeroLevelChanged, EventID::HeroUnlocked});
    auto* button = root.AddComponent<ui::Button>();
    button->targetGraphic = back;
    button->onClick.Add([item] { item->Select(); });
  });
}

}  // namespace templates
