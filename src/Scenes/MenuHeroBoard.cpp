// "BoardHeroInfomation": the hero's picture and values on the left half of
// its panel, the three skill rows on the right, the buttons below.
#include <string>

#include <engine/anim/AnimationLoader.h>
#include <engine/anim/Animator.h>
#include <engine/scene/GameObject.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Layout.h>
#include <engine/ui/Selectable.h>

#include "GameMenu/Boards/BoardHeroInfomation/BoardHeroInfomation.h"
#include "GameMenu/Boards/BoardHeroInfomation/HeroPropertyItem.h"
#include "Scenes/MenuBuild.h"
#include "Scenes/MenuCollectionParts.h"
#include "Scenes/SceneUi.h"
#include "Scripts/Others/ButtonSounds.h"
#include "Scripts/Others/ImageUI.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace scenes {
namespace {

// A skill row, 400 x 110: icon, "Lv.{0}", twenty nodes in two lines of ten,
// the info and upgrade buttons.
HeroPropertyItem* MakePropertyRow(Transform* parent, const char* name, float y) {
  // The x is fixed to the right half of the hero board's panel; callers choose only the height.
  auto* back = MakeImage(name, parent, {150, y}, {400, 110}, "rounded_panel", Color::FromBytes(30, 38, 66));
  back->raycastTarget = false;
  Transform* t = back->transform();
  GameObject* rowObject = back->gameObject();
  // The scale shrinks the 96 icon to 52.8, inside the 64 holder.
  auto* iconHolder = MakeRect("IconHolder", t, {-160, 12}, {64, 64});
  iconHolder->transform()->localScale({0.55f, 0.55f, 1});
  auto* icon = MakeImage("Icon", iconHolder->transform(), {0, 0}, {96, 96}, "skill_damage_icon", Color::white());
  icon->raycastTarget = false;
  auto* level = Centered(MakeLabel("Level", t, {-160, -36}, {76, 30}, "", 22, palette::text));
  // The nodes are built before the row's component, which gathers them as it is created.
  std::vector<engine::Ref<GameObject>> parents;
  // Ten nodes of 18 with nine gaps of 3 take 207 of the 210 width. The lines sit at 18 and -14,
  // which leaves 8 between them, and the upper one goes into the parents list first.
  for (int line = 0; line < 2; ++line) {
    auto* nodes = MakeRect("Nodes" + std::to_string(line), t, {-10, line == 0 ? 18.0f : -14.0f}, {210, 24});
    auto* rowLayout = nodes->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
    rowLayout->spacing = 3;
    rowLayout->childAlignment = ui::Alignment::MiddleLeft;
    for (int k = 0; k < 10; ++k)
      MakeImage("Node" + std::to_string(k), nodes->transform(), {0, 0}, {18, 18}, "circle", palette::gold)->raycastTarget =
          false;
    parents.emplace_back(nodes->gameObject());
  }
  auto* row = rowObject->AddComponent<HeroPropertyItem>();
  row->nodesParent = parents;
  row->icon = icon;
  row->levelText = level;
  // The row keeps no reference to this button; the handler is their only link.
  auto* info = MakeButton("ButtonInfo", t, {104, 26}, {48, 48}, "circle", palette::blue, "i", 26, [row] { row->ShowInfo(); });
  (void)info;
  // Centred on the upgrade button and 10 larger, so the ring shows 5 units beyond it on each side.
  // It must not take pointer hits, since it covers the button's whole area.
  auto* highlight = MakeImage("Highlight", t, {164, -4}, {70, 70}, "ring", palette::gold);
  highlight->raycastTarget = false;
  row->highlightUpgrade = highlight->gameObject();
  auto* upgrade = MakeButton("ButtonUpgrade", t, {164, -4}, {60, 60}, "ui_button", Color::white(), "+", 34,
                             [row] { row->Upgrade(); });
  // The row's own sounds: a refusal or an upgrade, and none for a locked hero.
  upgrade->gameObject()->AddComponent<ButtonSounds>()->soundName.clear();
  // The row receives this ImageUI and not the button's object, so it can switch the button between
  // two sprites while the button stays in place.
  auto* looks = upgrade->gameObject()->AddComponent<ImageUI>();
  looks->sprs = {"ui_button", "rounded_panel"};
  looks->updateImage = false;
  // The button is made white and gets its colour here, on the image itself.
  upgrade->gameObject()->GetComponent<ui::Image>()->color(palette::ok);
  row->buttonUpgrade = looks;
  return row;
}

}  // namespace

// Builds the board in the order of its parts: the hero's figures, the three skill rows, then the
// buttons. Each part that changes is stored in a field of BoardHeroInfomation, which sits on the
// root; each row has its own HeroPropertyItem that handles its presses.
void BuildHeroBoard(Transform* boards) {
  GameObject* root = MakeStretched("BoardHeroInfomation", boards)->gameObject();
  Transform* p = MakeBoardPanel(root, {700, 600}, Text("menu_hero"));
  auto* board = root->AddComponent<BoardHeroInfomation>();

  // The left half: picture, name, level, values, points.
  auto* figure = MakeRect("PreviewHolder", p, {-190, 120}, {160, 160});
  figure->transform()->localScale({1.1f, 1.1f, 1});
  board->preview = MakeImage("Preview", figure->transform(), {0, 0}, {128, 128}, "hero_raphen_icon", Color::white());
  board->preview->raycastTarget = false;
  board->nameText = Centered(MakeLabel("Name", p, {-190, 20}, {260, 44}, "", 32, Color::white()));
  auto* levelBox = MakeRect("LevelBox", p, {-190, -28}, {260, 44});
  MakeLabel("Caption", levelBox->transform(), {-40, 0}, {150, 44}, Text("menu_level"), 26, palette::gold)->vAlign =
      ui::Label::VAlign::Middle;
  board->levelText = MakeLabel("Level", levelBox->transform(), {80, 0}, {90, 44}, "", 30, Color::white());
  board->levelText->vAlign = ui::Label::VAlign::Middle;
  // The level-up flash: a copy of the level that grows and fades.
  auto* fade = MakeRect("LevelAnim", levelBox->transform(), {80, 0}, {90, 44});
  // Starts empty like the level label, so both need their text set before the flash can show the
  // right number.
  board->levelTextFade = MakeLabel("LevelFade", fade->transform(), {0, 0}, {90, 44}, "", 30, palette::gold);
  board->levelTextFade->vAlign = ui::Label::VAlign::Middle;
  // If the controller is not found, the board is built without the flash and levelAnim is not
  // assigned here.
  if (auto controller = engine::AnimationLibrary::Controller("level_up"))
    board->levelAnim = fade->gameObject()->AddComponent<engine::Animator>(controller);
  // Makes one icon with its number and returns the number's label for the board to fill. The icon
  // ends at x -260, just where the label begins, so a wider icon would run into the text.
  auto stat = [p](const char* name, float y, const char* icon) {
    MakeImage(std::string(name) + "Icon", p, {-280, y}, {40, 40}, icon, Color::white())->raycastTarget = false;
    auto* value = MakeLabel(name, p, {-170, y}, {180, 44}, "", 28, palette::text);
    value->vAlign = ui::Label::VAlign::Middle;
    return value;
  };
  board->damageText = stat("Damage", -76, "skill_damage_icon");
  board->hpText = stat("Hp", -122, "skill_hp_icon");

  // The right half: points and the three rows.
  auto* points = MakeRect("Points", p, {150, 200}, {400, 40});
  MakeLabel("Caption", points->transform(), {-40, 0}, {300, 40}, Text("menu_upgrade_point"), 26, palette::text)->vAlign =
      ui::Label::VAlign::Middle;
  board->upgradePointText = MakeLabel("Value", points->transform(), {150, 0}, {90, 40}, "", 30, palette::gold);
  board->upgradePointText->vAlign = ui::Label::VAlign::Middle;
  // The rows are 118 apart and 110 high, so 8 units stay between them. All three are built alike,
  // even with the same first icon; what tells them apart is the field each is stored in.
  board->damageProperty = MakePropertyRow(p, "DamageProperty", 130);
  board->hpProperty = MakePropertyRow(p, "HpProperty", 12);
  board->skillProperty = MakePropertyRow(p, "SkillProperty", -106);
  MakeButton("ButtonReset", p, {150, -190}, {200, 54}, "ui_button", palette::cancel, Text("menu_reset_skill"), 24,
             [board] { board->ResetSkill(); });

  // The bottom: upgrade or its top-level marker, unlock, select or its marker.
  auto* upgrade = MakeButton("ButtonUpgrade", p, {-190, -190}, {260, 76}, "ui_button", palette::ok, "", 24,
                             [board] { board->Upgrade(); });
  // Both lookups come before the price label is created, so they reach the button's own caption.
  upgrade->gameObject()->GetComponentInChildren<ui::Label>(true)->text(Text("menu_upgrade"));
  upgrade->gameObject()->GetComponentInChildren<ui::Label>(true)->rectTransform()->anchoredPosition({0, 14});
  board->priceUpgrade = Centered(MakeLabel("Price", upgrade->transform(), {0, -18}, {250, 34}, "", 24, Color::white()));
  board->buttonUpgrade = upgrade->gameObject();
  // Sits near the button's upper right corner, 10 units in from the side and 8 from the top. The
  // events cover gold, the hero shown and the hero's level; if the badge comes to depend on
  // another value, its event belongs in this list.
  MakeBadge(upgrade->transform(), {120, 30}, root, {EventID::GoldChanged, EventID::HeroShowingChanged, EventID::HeroLevelChanged});
  // This marker, the upgrade button and the gem unlock below cover the same place, so only one may
  // be active at a time. The component holds all three objects for that.
  auto* max = MakeImage("UpgradeMax", p, {-190, -190}, {260, 76}, "rounded_panel", Color{0, 0, 0, 0.35f});
  Centered(MakeLabel("Text", max->transform(), {0, 0}, {250, 70}, Text("menu_level_max"), 28, palette::gold));
  board->upgradeMaxObj = max->gameObject();
  auto* gem = MakeButton("ButtonUnlockByGem", p, {-190, -190}, {260, 76}, "ui_button", palette::gold, "", 24,
                         [board] { board->UnlockByGem(); });
  // The gem button is made with no caption, so its own label serves as the price.
  board->priceUnlock = gem->gameObject()->GetComponentInChildren<ui::Label>(true);
  board->buttonUnlockByGem = gem->gameObject();
  // Has a place of its own under the reset button, unlike on the drone board, so it can be shown
  // together with the gem unlock.
  board->buttonUnlockByInApp = MakeButton("ButtonUnlockByInApp", p, {150, -250}, {260, 60}, "ui_button", palette::blue,
                                          Text("menu_buy"), 24, [board] { board->UnlockByInApp(); })
                                   ->gameObject();
  // Shares its place with the selected marker below. It starts at y -229, just under the upgrade
  // button's end at -228, so neither can grow towards the other.
  board->buttonSelect = MakeButton("ButtonSelect", p, {-190, -256}, {200, 54}, "ui_button", palette::blue,
                                   Text("menu_select"), 24, [board] { board->Select(); })
                            ->gameObject();
  auto* selected = MakeImage("Selected", p, {-190, -256}, {200, 54}, "rounded_panel", Color{0, 0, 0, 0.35f});
  selected->raycastTarget = false;
  Centered(MakeLabel("Text", selected->transform(), {0, 0}, {190, 50}, Text("menu_selected"), 24, palette::gold));
  board->selectedObj = selected->gameObject();
  // Hidden last, when all the fields are filled.
  root->SetActive(false);
}

}  // namespace scenes
