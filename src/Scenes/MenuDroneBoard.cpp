// "BoardDroneInfomation": the drone's picture, level and damage on the left,
// its skill on the right, the buttons below.
#include <engine/anim/AnimationLoader.h>
#include <engine/anim/Animator.h>
#include <engine/scene/GameObject.h>
#include <engine/ui/Graphic.h>

#include "GameMenu/Boards/BoardDroneInfomation/BoardDroneInfomation.h"
#include "Scenes/MenuBuild.h"
#include "Scenes/MenuCollectionParts.h"
#include "Scenes/SceneUi.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
namespace ui = engine::ui;

namespace scenes {

// Puts the board's component on the root and fills its fields with the objects made below, so it
// can change them without looking them up. Empty texts and the first sprites are only starting
// values. The button handlers capture the component's pointer, so the buttons must not outlive it.
void BuildDroneBoard(Transform* boards) {
  GameObject* root = MakeStretched("BoardDroneInfomation", boards)->gameObject();
  Transform* p = MakeBoardPanel(root, {700, 560}, Text("menu_drone"));
  auto* board = root->AddComponent<BoardDroneInfomation>();
  // The scale sits on the holder, so the picture keeps its own size: 128 times 1.2 draws it at
  // 153.6, inside the holder's 160.
  auto* holder = MakeRect("PreviewHolder", p, {-180, 110}, {160, 160});
  holder->transform()->localScale({1.2f, 1.2f, 1});
  board->preview = MakeImage("Preview", holder->transform(), {0, 0}, {128, 128}, "drone_craze_icon", Color::white());
  board->preview->raycastTarget = false;
  board->nameText = Centered(MakeLabel("Name", p, {-180, -10}, {280, 44}, "", 32, Color::white()));
  auto* levelBox = MakeRect("LevelBox", p, {-180, -58}, {280, 44});
  MakeLabel("Caption", levelBox->transform(), {-40, 0}, {160, 44}, Text("menu_level"), 26, palette::gold)->vAlign =
      ui::Label::VAlign::Middle;
  board->levelText = MakeLabel("Level", levelBox->transform(), {90, 0}, {90, 44}, "", 30, Color::white());
  board->levelText->vAlign = ui::Label::VAlign::Middle;
  // Same place and size as the level label, so the fading copy lies exactly over the number. The
  // animator goes on this wrapper and carries the label with it.
  auto* fade = MakeRect("LevelAnim", levelBox->transform(), {90, 0}, {90, 44});
  board->levelFadeText = MakeLabel("LevelFade", fade->transform(), {0, 0}, {90, 44}, "", 30, palette::gold);
  board->levelFadeText->vAlign = ui::Label::VAlign::Middle;
  // Without a "level_up" controller the board is still built, but levelAnim is not assigned here;
  // code that plays it has to allow for that.
  if (auto controller = engine::AnimationLibrary::Controller("level_up"))
    board->levelAnim = fade->gameObject()->AddComponent<engine::Animator>(controller);
  MakeImage("DamageIcon", p, {-270, -106}, {40, 40}, "skill_damage_icon", Color::white())->raycastTarget = false;
  board->damageText = MakeLabel("Damage", p, {-160, -106}, {180, 44}, "", 28, palette::text);
  board->damageText->vAlign = ui::Label::VAlign::Middle;

  // Positions inside are measured from this panel's middle. The icon ends at 90 - 36 = 54 and the
  // description starts at -40 + 90 = 50, which leaves 4 units between them.
  auto* skill = MakeImage("Skill", p, {170, 60}, {320, 280}, "rounded_panel", Color::FromBytes(30, 38, 66));
  skill->raycastTarget = false;
  board->iconSkill = MakeImage("SkillIcon", skill->transform(), {-110, 90}, {72, 72}, "skill_drone_craze_icon", Color::white());
  board->iconSkill->raycastTarget = false;
  board->skillNameText = MakeLabel("SkillName", skill->transform(), {40, 90}, {210, 60}, "", 26, palette::gold);
  board->skillNameText->vAlign = ui::Label::VAlign::Middle;
  board->skillDescribeText = MakeLabel("SkillDescribe", skill->transform(), {0, -40}, {296, 180}, "", 22, palette::text);

  // The upgrade button, the maximum marker and the crystal unlock share one place and size, so
  // just one of them should be active at a time. The builder does not choose; it hands all three
  // objects to the component.
  auto* upgrade = MakeButton("ButtonUpgrade", p, {-180, -196}, {260, 76}, "ui_button", palette::ok, "", 24,
                             [board] { board->Upgrade(); });
  // Looked up before the price label is added below, so the search cannot return the price
  // instead. The caption then moves up 14 to make room for it.
  auto* caption = upgrade->gameObject()->GetComponentInChildren<ui::Label>(true);
  caption->text(Text("menu_upgrade"));
  caption->rectTransform()->anchoredPosition({0, 14});
  board->priceUpgradeText = Centered(MakeLabel("Price", upgrade->transform(), {0, -18}, {250, 34}, "", 24, Color::white()));
  board->buttonUpgrade = upgrade->gameObject();
  auto* max = MakeImage("Maximum", p, {-180, -196}, {260, 76}, "rounded_panel", Color{0, 0, 0, 0.35f});
  Centered(MakeLabel("Text", max->transform(), {0, 0}, {250, 70}, Text("menu_level_max"), 28, palette::gold));
  board->maximumObj = max->gameObject();
  auto* gem = MakeButton("ButtonUnlockByCrystal", p, {-180, -196}, {260, 76}, "ui_button", palette::gold, "", 24,
                         [board] { board->UnlockByCrystal(); });
  board->priceUnlockText = gem->gameObject()->GetComponentInChildren<ui::Label>(true);
  board->buttonUnlockByCrystal = gem->gameObject();
  // Buying, selecting and the selected marker share the right-hand place in the same way.
  board->buttonUnlockByInApp = MakeButton("ButtonUnlockByInApp", p, {170, -196}, {260, 76}, "ui_button", palette::blue,
                                          Text("menu_buy"), 26, [board] { board->UnlockByInApp(); })
                                   ->gameObject();
  board->buttonSelect = MakeButton("ButtonSelect", p, {170, -196}, {260, 76}, "ui_button", palette::blue,
                                   Text("menu_select"), 26, [board] { board->Select(); })
                            ->gameObject();
  auto* selected = MakeImage("Selected", p, {170, -196}, {260, 76}, "rounded_panel", Color{0, 0, 0, 0.35f});
  selected->raycastTarget = false;
  Centered(MakeLabel("Text", selected->transform(), {0, 0}, {250, 70}, Text("menu_selected"), 26, palette::gold));
  board->selectedObj = selected->gameObject();
  root->SetActive(false);
}

}  // namespace scenes
