/*
 * Builds the chest widget and registers the menu's own templates, while one call to the main
 * function also runs the collection, reward and commerce registrations. Registering only stores a
 * builder; the objects are made when a template is built, by adding images, labels and components
 * to the root it is given. Each builder also hands the script component on its root the parts that
 * script works with, such as icon, label or chest player. The barrier gets its chest from the same
 * function that serves other screens, run in game time.
 */
#include "Templates/MenuTemplates.h"

#include <engine/anim/AnimationLoader.h>
#include <engine/anim/SkeletonPlayer.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>
#include <engine/ui/Label.h>
#include <engine/ui/Layout.h>
#include <engine/ui/Selectable.h>

#include "GameMenu/Tabs/TabHome/ChestZone.h"
#include "GameMenu/Tabs/TabHome/ZoneBarrier.h"
#include "Scripts/Others/EquipmentPreview.h"
#include "Scripts/Others/ImageUI.h"
#include "Templates/TemplateParts.h"

using engine::Color;
using engine::GameObject;
using engine::Templates;
namespace ui = engine::ui;

namespace templates {

// The bones are plain child images, and the player on the chest's root moves them by name, so
// "Glow", "Body" and "Lid" and their nesting must match the "chest" skeleton's tracks.
engine::SkeletonPlayer* BuildChest(GameObject& parent, float width, bool realTime) {
  // The skeleton moves its bones in units of the chest's own size: one unit
  // is 1/1.28 of its width.
  auto* root = Child(parent, "Chest");
  // One unit square: the real size comes from the scale below. For a width of 110 the scale is
  // about 85.9, so the body's 1.28 units come out as 110 and the lid's 1.36 as about 117.
  Rect(*root, {1, 1});
  const float scale = width / 1.28f;
  root->transform().localScale({scale, scale, 1});
  auto* glow = Child(*root, "Glow");
  Image(*glow, "chest_glow", {2.6f, 2.6f}, Color{1, 1, 1, 0.9f})->raycastTarget = false;
  auto* body = Child(*root, "Body");
  Image(*body, "chest_body", {1.28f, 0.96f})->raycastTarget = false;
  // The lid hangs under the body, not the root, so it follows the body's moves and its own motion
  // is added on top.
  auto* lid = Child(*body, "Lid");
  Image(*lid, "chest_lid", {1.36f, 0.52f})->raycastTarget = false;
  Rect(*lid, {1.36f, 0.52f})->anchoredPosition({0, 0.7f});
  auto skeleton = engine::AnimationLibrary::Skeleton("chest");
  auto* player = root->AddComponent<engine::SkeletonPlayer>();
  // Unscaled time keeps the chest moving while game time is slowed or stopped.
  player->updateMode = realTime ? engine::AnimatorUpdateMode::Unscaled : engine::AnimatorUpdateMode::Scaled;
  // Without a loaded skeleton the chest stays in its built pose; the caller still gets a player,
  // never null.
  if (skeleton) player->SetSkeleton(skeleton);
  return player;
}

void RegisterMenuTemplates() {
  RegisterCollectionTemplates();
  RegisterRewardTemplates();
  RegisterCommerceTemplates();
  Templates::Register("ZoneBarrier", [](GameObject& root) {
    auto* rect = Rect(root, {620, 150});
    // Both anchors sit at the middle of the parent's bottom edge, so a position given to the
    // barrier counts up from there.
    rect->anchors({0.5f, 0}, {0.5f, 0});
    // This is the one graphic of the barrier that keeps its raycastTarget; the fence, glow, chest
    // and label switch theirs off, so a tap anywhere on the panel goes to the Button on the root.
    Image(root, "rounded_panel", {620, 150}, Color{0.05f, 0.07f, 0.16f, 0.72f});
    auto* barrier = root.AddComponent<ZoneBarrier>();
    auto* fence = Child(root, "Fence");
    Image(*fence, "rounded_panel", {600, 18}, Color::FromBytes(150, 110, 70))->raycastTarget = false;
    auto* chestObject = Child(root, "ChestZone");
    Rect(*chestObject, {120, 100})->anchoredPosition({-150, 8});
    auto* highlight = Child(*chestObject, "Highlight");
    Image(*highlight, "chest_glow", {190, 190}, Color::FromBytes(255, 236, 120))->raycastTarget = false;
    auto* chest = chestObject->AddComponent<ChestZone>();
    chest->highlightObj = highlight;
    chest->skeleton = BuildChest(*chestObject, 110, false);
    barrier->chestZone = chest;
    auto* text = Child(root, "StarRequire");
    Rect(*text, {380, 90})->anchoredPosition({90, 0});
    auto* label = text->AddComponent<ui::Label>();
    label->fontSize = 26;
    label->hAlign = ui::Label::HAlign::Center;
    label->vAlign = ui::Label::VAlign::Middle;
    label->raycastTarget = false;
    barrier->starRequireText = label;
    // The captured pointer is to a component on the same object as the button, so the two share
    // one lifetime.
    root.AddComponent<ui::Button>()->onClick.Add([barrier] { barrier->Claim(); });
  });

  Templates::Register("EquipmentPreviewRow", [](GameObject& root) {
    Rect(root, {110, 110});
    // Lets a layout group on the parent place the cell in a row.
    root.AddComponent<ui::LayoutElement>();
    auto* frame = Image(root, "equipment_rank_1", {110, 110});
    frame->raycastTarget = false;
    auto* preview = root.AddComponent<EquipmentPreview>();
    preview->rankUI = RankFrames(root);
    auto* icon = Child(root, "Icon");
    preview->icon = Image(*icon, "equipment_gun_icon", {76, 76});
    preview->icon->raycastTarget = false;
    // The icon is raised by 8 to make room for the level text, whose 30 units around -38 reach
    // down to -53, just inside the cell's edge at -55.
    Rect(*icon, {76, 76})->anchoredPosition({0, 8});
    auto* level = Child(root, "Level");
    Rect(*level, {104, 30})->anchoredPosition({0, -38});
    auto* label = level->AddComponent<ui::Label>();
    label->fontSize = 22;
    label->hAlign = ui::Label::HAlign::Center;
    label->raycastTarget = false;
    preview->levelText = label;
  });
}

}  // namespace templates
