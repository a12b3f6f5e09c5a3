/*
 * Builds the arena list's rows and separators entirely in code, as trees of UI objects under a
 * root that the caller supplies. BuildArenaPlayerItem creates the parts of a row and stores
 * pointers to them in the ArenaPlayerItem on the root, which then has what it needs to fill and
 * switch them. The same function serves the registered row template and direct callers. Text and
 * Mark make the single parts and leave them deaf to taps.
 */
#include "Templates/ArenaTemplates.h"

#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>
#include <engine/ui/Label.h>
#include <engine/ui/Selectable.h>

#include "GameMenu/Boards/BoardArena/ArenaBarrierItem.h"
#include "GameMenu/Boards/BoardArena/ArenaPlayerItem.h"
#include "Templates/ProfileTemplates.h"
#include "Templates/TemplateParts.h"

using engine::Color;
using engine::GameObject;
namespace ui = engine::ui;

namespace templates {
namespace {

// Backgrounds are 6 lower than the row, so 80 of 86, which leaves a gap of 3 above and below
// between stacked rows.
constexpr float kRowWidth = 660;
constexpr float kRowHeight = 86;

// Raycasts are off so that a tap on the text reaches the background behind it.
ui::Label* Text(GameObject& parent, const char* name, engine::Vector2 pos, engine::Vector2 size, float fontSize,
                Color color, ui::Label::HAlign align = ui::Label::HAlign::Left) {
  auto* o = Child(parent, name);
  Rect(*o, size)->anchoredPosition(pos);
  auto* label = o->AddComponent<ui::Label>();
  label->fontSize = fontSize;
  label->color(color);
  label->hAlign = align;
  label->vAlign = ui::Label::VAlign::Middle;
  label->raycastTarget = false;
  return label;
}

// Image has to run first: the position goes through the RectTransform it leaves on the object, and
// that pointer is used unchecked.
GameObject* Mark(GameObject& parent, const char* name, const char* sprite, engine::Vector2 pos, engine::Vector2 size,
                 Color color) {
  auto* o = Child(parent, name);
  Image(*o, sprite, size, color)->raycastTarget = false;
  o->GetComponent<ui::RectTransform>()->anchoredPosition(pos);
  return o;
}

}  // namespace

ArenaPlayerItem* BuildArenaPlayerItem(GameObject& root) {
  Rect(root, {kRowWidth, kRowHeight});
  auto* item = root.AddComponent<ArenaPlayerItem>();
  // Backgrounds: the own row, places 1 to 3, any other row.
  const Color backs[] = {Color::FromBytes(40, 110, 90), Color::FromBytes(150, 118, 30), Color::FromBytes(110, 116, 130),
                         Color::FromBytes(120, 80, 50), Color::FromBytes(44, 54, 92)};
  // The push order is the meaning of the index: 0 is the own row, 1 to 3 the places, 4 any other
  // row. Reordering the colours changes which row gets which.
  for (int i = 0; i < 5; ++i) {
    const std::string name = "Background" + std::to_string(i);
    GameObject* back = Mark(root, name.c_str(), "rounded_panel", {0, 0}, {kRowWidth, kRowHeight - 6}, backs[i]);
    // The backgrounds take the row's taps.
    back->GetComponent<ui::Image>()->raycastTarget = true;
    item->backgrounds.push_back(back);
  }
  // The border is 668 x 88, so it sticks out 4 on the left and right and 1 above and below the
  // row.
  item->borderMineObj = Mark(root, "BorderMine", "rounded_panel", {0, 0}, {kRowWidth + 8, kRowHeight + 2},
                             Color{0.4f, 1.0f, 0.6f, 0.35f});
  auto* medal = Mark(root, "RankIcon", "arena_medal_1", {-290, 0}, {64, 64}, Color::white());
  item->rankIcon = medal->AddComponent<ImageUI>();
  // The list is in place order, first medal at index 0. The medal and the rank number share the
  // spot at x -290.
  item->rankIcon->sprs = {"arena_medal_1", "arena_medal_2", "arena_medal_3"};
  item->rankText = Text(root, "RankText", {-290, 0}, {70, 60}, 30, Color::white(), ui::Label::HAlign::Center);
  auto* hero = Mark(root, "HeroUsed", "rounded_panel", {-220, 0}, {62, 62}, Color::white());
  item->herosUsedItem = hero->AddComponent<ImageSprite>();
  item->herosUsedItem->image = hero->GetComponent<ui::Image>();
  auto* drone = Mark(root, "DroneUsed", "rounded_panel", {-168, -18}, {36, 36}, Color::white());
  item->droneUsedItem = drone->AddComponent<ImageSprite>();
  item->droneUsedItem->image = drone->GetComponent<ui::Image>();
  auto* flag = Child(root, "Flag");
  item->avatar = BuildNationalFlag(*flag, {48, 32});
  flag->GetComponent<ui::RectTransform>()->anchoredPosition({-130, 16});
  item->nameText = Text(root, "Name", {10, 16}, {220, 36}, 26, Color::white());
  item->countKilledText = Text(root, "Killed", {-20, -18}, {250, 30}, 20, Color::FromBytes(200, 210, 235));
  item->timeText = Text(root, "Time", {200, 0}, {160, 40}, 26, Color::FromBytes(255, 213, 79), ui::Label::HAlign::Right);
  // Index 0 is up and index 1 is down. Both arrows sit on the same spot, so showing both would
  // stack them.
  item->rankPlusObjs = {Mark(root, "Up", "arena_up_icon", {300, 0}, {34, 34}, Color::FromBytes(90, 230, 110)),
                        Mark(root, "Down", "arena_down_icon", {300, 0}, {34, 34}, Color::FromBytes(240, 90, 80))};
  // Capturing the bare pointer works because the button and the item sit on the same object.
  root.AddComponent<ui::Button>()->onClick.Add([item] { item->ShowProfile(); });
  return item;
}

void RegisterArenaTemplates() {
  engine::Templates::Register("ArenaPlayerItem", [](GameObject& root) { BuildArenaPlayerItem(root); });
  engine::Templates::Register("ArenaBarrierItem", [](GameObject& root) {
    Rect(root, {kRowWidth, 48});
    auto* barrier = root.AddComponent<ArenaBarrierItem>();
    Mark(root, "Line", "rounded_panel", {0, 0}, {kRowWidth, 6}, Color{1, 1, 1, 0.35f});
    barrier->describe = Text(root, "Describe", {0, 0}, {360, 44}, 24, Color::white(), ui::Label::HAlign::Center);
    barrier->upObj = Mark(root, "Up", "arena_up_icon", {-210, 0}, {34, 34}, Color::FromBytes(90, 230, 110));
    barrier->downObj = Mark(root, "Down", "arena_down_icon", {-210, 0}, {34, 34}, Color::FromBytes(240, 90, 80));
  });
}

}  // namespace templates
