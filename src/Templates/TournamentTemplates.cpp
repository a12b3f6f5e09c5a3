/*
 * Builds the two row layouts of the tournament board in code and registers each under a template
 * name. Both builders follow the same path: size the root, add the row's item component, create
 * the child objects, and store pointers to them in the item's fields. The shared helpers make the
 * hero and drone icons and the medal, so the two rows differ mainly in sizes, positions and
 * whether they show times or rewards. Nothing here fills in player data.
 */
#include "Templates/TournamentTemplates.h"

#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>
#include <engine/ui/Layout.h>
#include <engine/ui/Selectable.h>

#include "GameMenu/Boards/BoardTournament/TournamentPlayItem.h"
#include "GameMenu/Boards/BoardTournament/TournamentRewardItem.h"
#include "Templates/ProfileTemplates.h"
#include "Templates/TemplateParts.h"

using engine::Color;
using engine::GameObject;
namespace ui = engine::ui;

namespace templates {
namespace {

constexpr float kRowWidth = 660;
constexpr float kRowHeight = 86;

// Relies on ListMark leaving a ui::Image on the object it returns; that image is what the added
// ImageSprite is pointed at.
ImageSprite* Icon(GameObject& root, const char* name, engine::Vector2 pos, float size) {
  auto* o = ListMark(root, name, "rounded_panel", pos, {size, size}, Color::white());
  auto* icon = o->AddComponent<ImageSprite>();
  icon->image = o->GetComponent<ui::Image>();
  return icon;
}

// The sprite list is in place order, so index 0 is the first place. With `withLaterPlaces` a
// fourth entry follows the three medals.
ImageUI* Medals(GameObject& root, engine::Vector2 pos, float size, bool withLaterPlaces) {
  auto* medal = ListMark(root, "RankIcon", "arena_medal_1", pos, {size, size}, Color::white());
  auto* icon = medal->AddComponent<ImageUI>();
  icon->sprs = {"arena_medal_1", "arena_medal_2", "arena_medal_3"};
  if (withLaterPlaces) icon->sprs.push_back("tournament_place_icon");
  return icon;
}

}  // namespace

TournamentPlayItem* BuildTournamentPlayItem(GameObject& root) {
  Rect(root, {kRowWidth, kRowHeight});
  auto* item = root.AddComponent<TournamentPlayItem>();
  // Backgrounds: the own row, places 1 to 3, any other row.
  const Color backs[] = {Color::FromBytes(40, 110, 90), Color::FromBytes(150, 118, 30), Color::FromBytes(110, 116, 130),
                         Color::FromBytes(120, 80, 50), Color::FromBytes(44, 54, 92)};
  // The order of the pushes is the meaning of the index: 0 is the own row, 1 to 3 the places, 4
  // the rest. All five lie on the same spot, 660 by 80.
  for (int i = 0; i < 5; ++i) {
    const std::string name = "Background" + std::to_string(i);
    item->backgrounds.push_back(ListMark(root, name.c_str(), "rounded_panel", {0, 0}, {kRowWidth, kRowHeight - 6}, backs[i]));
  }
  item->rankIcon = Medals(root, {-290, 0}, 64, false);
  item->rankText = ListLabel(root, "RankText", {-290, 0}, {70, 60}, 30, Color::white(), ui::Label::HAlign::Center);
  auto* flag = Child(root, "Flag");
  item->avatar = BuildNationalFlag(*flag, {40, 28});
  // BuildNationalFlag takes a size but no position, so the flag is moved afterwards.
  flag->GetComponent<ui::RectTransform>()->anchoredPosition({-232, 0});
  item->heroUsedItem = Icon(root, "HeroUsed", {-176, 0}, 62);
  // Tucked against the hero's lower right: the hero icon spans x -207 to -145, this one -148 to
  // -112.
  item->droneUsedItem = Icon(root, "DroneUsed", {-130, -18}, 36);
  item->nameText = ListLabel(root, "Name", {10, 0}, {230, 40}, 26, Color::white());
  ListMark(root, "RescuedIcon", "hostage", {150, 0}, {34, 34}, Color::white());
  item->countRescuedText = ListLabel(root, "Rescued", {200, 0}, {60, 40}, 26, Color::FromBytes(120, 230, 140));
  item->timeText =
      ListLabel(root, "Time", {272, 0}, {110, 40}, 24, Color::FromBytes(255, 213, 79), ui::Label::HAlign::Right);
  // The captured pointer stays good for as long as the button can fire, as both components sit on
  // the same object.
  root.AddComponent<ui::Button>()->onClick.Add([item] { item->ShowProfile(); });
  return item;
}

TournamentRewardItem* BuildTournamentRewardItem(GameObject& root) {
  Rect(root, {600, 84});
  auto* item = root.AddComponent<TournamentRewardItem>();
  ListMark(root, "Background", "rounded_panel", {0, 0}, {600, 78}, Color::FromBytes(44, 54, 92));
  item->rankIcon = Medals(root, {-262, 0}, 56, true);
  item->heroUsedItem = Icon(root, "HeroUsed", {-200, 0}, 54);
  item->droneUsedItem = Icon(root, "DroneUsed", {-160, -16}, 30);
  item->playerNameText = ListLabel(root, "Name", {-50, 0}, {180, 40}, 24, Color::white());
  auto* rewards = Child(root, "Rewards");
  // Spans x 40 to 290, starting where the name's box ends (-50 + 90 = 40).
  Rect(*rewards, {250, 70})->anchoredPosition({165, 0});
  auto* row = rewards->AddComponent<ui::HorizontalLayoutGroup>();
  row->spacing = 8;
  row->childAlignment = ui::Alignment::MiddleCenter;
  item->rewardsList = rewards->AddComponent<RewardsList>();
  return item;
}

void RegisterTournamentTemplates() {
  engine::Templates::Register("TournamentPlayItem", [](GameObject& root) { BuildTournamentPlayItem(root); });
  engine::Templates::Register("TournamentRewardItem", [](GameObject& root) { BuildTournamentRewardItem(root); });
}

}  // namespace templates
