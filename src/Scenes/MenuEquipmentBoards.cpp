// "BoardEquipmentInfomation" and "BoardEquipmentMerge" with its result popup.
#include <string>

#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Selectable.h>

#include "GameMenu/Boards/BoardEquipmentInfomation/BoardEquipmentInfomation.h"
#include "GameMenu/Boards/BoardEquipmentMerge/BoardEquipmentMerge.h"
#include "GameMenu/Boards/BoardEquipmentMerge/EquipmentMergePreview.h"
#include "GameMenu/Boards/BoardEquipmentMerge/PopupEquipmentInfo.h"
#include "GameMenu/Boards/BoardEquipmentMerge/PopupMerge.h"
#include "Scenes/MenuBuild.h"
#include "Scenes/MenuCollectionParts.h"
#include "Scenes/SceneUi.h"
#include "Scripts/Others/EquipmentPreview.h"
#include "Scripts/Others/ImageUI.h"
#include "Templates/TemplateParts.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace scenes {
namespace {

// A rank frame with the kind's icon (native size, scaled) and a level label.
struct Picture {
  // The root of the picture: the icon and the level are its descendants, so switching this object
  // off hides them all.
  ui::Image* frame;
  ImageUI* rank;
  ui::Image* icon;
  ui::Label* level;
};
// Builds the picture that the merge slots, the popup and the equipment board share. The frame, the
// offsets and the icon's scale follow size, but the level label keeps its height of 28 and its
// font of 22. Callers decide whether the frame takes pointer hits and which component receives the
// parts.
Picture MakePicture(const std::string& name, Transform* parent, Vector2 pos, float size) {
  auto* frame = MakeImage(name, parent, pos, {size, size}, "equipment_rank_1", Color::white());
  ImageUI* ranks = templates::RankFrames(*frame->gameObject());
  auto* holder = MakeRect("IconHolder", frame->transform(), {0, size * 0.07f}, {size, size});
  // Draws the 128 icon at 0.64 of the frame: 108.8 for a size of 170, 76.8 for 120 and 70.4 for
  // 110.
  holder->transform()->localScale({size / 200.0f, size / 200.0f, 1});
  auto* icon = MakeImage("Icon", holder->transform(), {0, 0}, {128, 128}, "equipment_gun_icon", Color::white());
  icon->raycastTarget = false;
  auto* level = Centered(MakeLabel("Level", frame->transform(), {0, -size * 0.36f}, {size, 28}, "", 22, Color::white()));
  return {frame, ranks, icon, level};
}

// A slot is a dark back with a picture of the same size on it. The back carries both the component
// and the button, so the slot can be pressed whether or not the picture is shown.
EquipmentMergePreview* MakeMergeSlot(const std::string& name, Transform* parent, Vector2 pos) {
  auto* back = MakeImage(name, parent, pos, {120, 120}, "rounded_panel", Color{0, 0, 0, 0.4f});
  auto* slot = back->gameObject()->AddComponent<EquipmentMergePreview>();
  const Picture picture = MakePicture("Item", back->transform(), {0, 0}, 120);
  // The picture covers the whole back, so it must let pointer hits through to the button's
  // graphic.
  picture.frame->raycastTarget = false;
  slot->icon = picture.icon;
  slot->rankUI = picture.rank;
  slot->levelText = picture.level;
  // Only the picture is handed over as the part to switch; the back stays visible as an empty
  // slot.
  slot->activeObj = picture.frame->gameObject();
  auto* button = back->gameObject()->AddComponent<ui::Button>();
  button->targetGraphic = back;
  button->onClick.Add([slot] { slot->Select(); });
  return slot;
}

// A picture for display only, with no back and no button. The component sits on the frame itself,
// so hiding the frame's object hides the component's own object too.
EquipmentPreview* MakePreview(const std::string& name, Transform* parent, Vector2 pos) {
  const Picture picture = MakePicture(name, parent, pos, 110);
  picture.frame->raycastTarget = false;
  auto* preview = picture.frame->gameObject()->AddComponent<EquipmentPreview>();
  preview->icon = picture.icon;
  preview->levelText = picture.level;
  preview->rankUI = picture.rank;
  return preview;
}

// Builds the result popup as a child of the board, so it is hidden whenever the board is, and
// hands it to the board's component. It starts hidden, and its OK button closes it through
// PopupMerge.
void BuildMergePopup(GameObject* board, BoardEquipmentMerge* merge) {
  auto* root = MakeStretched("PopupMerge", &board->transform())->gameObject();
  root->AddComponent<ui::Image>()->color(palette::dim);
  auto* panel = MakeImage("Panel", &root->transform(), {0, 0}, {620, 420}, "ui_panel", palette::panel);
  Transform* p = panel->transform();
  auto* popup = root->AddComponent<PopupMerge>();
  Centered(MakeLabel("Title", p, {0, 170}, {560, 50}, "<b>" + Text("menu_merge_done") + "</b>", 34, palette::gold));
  // The sum reads from left to right in even steps of 100: main at -200, plus at -100, material at
  // 0, equals at 100, result at 200. Pictures are 110 wide and signs 60, which leaves 15 between
  // neighbours.
  popup->main = MakePreview("Main", p, {-200, 60});
  Centered(MakeLabel("Plus", p, {-100, 60}, {60, 60}, "+", 44, Color::white()));
  popup->material = MakePreview("Material", p, {0, 60});
  Centered(MakeLabel("Equals", p, {100, 60}, {60, 60}, "=", 44, Color::white()));
  popup->result = MakePreview("Result", p, {200, 60});
  popup->describeText = Centered(MakeLabel("Describe", p, {0, -70}, {560, 110}, "", 22, palette::text));
  AddKeys(MakeButton("ButtonOk", p, {0, -165}, {200, 64}, "ui_button", palette::ok, "OK", 28, [popup] { popup->Close(); }),
          kMainKeys);
  merge->popupMerge = popup;
  root->SetActive(false);
}

}  // namespace

// Builds the board for one piece of equipment: picture, name and level on the left, description on
// the right, actions below. All that changes with the item is reached through the component's
// fields.
void BuildEquipmentBoard(Transform* boards) {
  GameObject* root = MakeStretched("BoardEquipmentInfomation", boards)->gameObject();
  Transform* p = MakeBoardPanel(root, {700, 520}, Text("menu_sub_equipment"));
  auto* board = root->AddComponent<BoardEquipmentInfomation>();
  const Picture picture = MakePicture("Picture", p, {-210, 80}, 170);
  picture.frame->raycastTarget = false;
  // This board shows the level in its own label under the name, so the one inside the picture is
  // switched off and not handed to the component.
  picture.level->gameObject()->SetActive(false);
  board->icon = picture.icon;
  board->rankUI = picture.rank;
  board->nameText = Centered(MakeLabel("Name", p, {-210, -32}, {250, 44}, "", 30, Color::white()));
  board->levelText = Centered(MakeLabel("Level", p, {-210, -76}, {250, 40}, "", 28, palette::gold));
  auto* describe = MakeImage("DescribeBack", p, {130, 50}, {390, 250}, "rounded_panel", Color::FromBytes(30, 38, 66));
  describe->raycastTarget = false;
  board->describeText = MakeLabel("Describe", describe->transform(), {0, 0}, {360, 230}, "", 22, palette::text);
  board->describeText->vAlign = ui::Label::VAlign::Middle;

  auto* upgrade = MakeButton("ButtonUpgrade", p, {-160, -176}, {260, 76}, "ui_button", palette::ok, "", 24,
                             [board] { board->Upgrade(); });
  // Must run before the price label exists, or the search could find that label instead of the
  // button's own.
  auto* caption = upgrade->gameObject()->GetComponentInChildren<ui::Label>(true);
  caption->text(Text("menu_upgrade"));
  caption->rectTransform()->anchoredPosition({0, 14});
  board->priceUpgradeText = Centered(MakeLabel("Price", upgrade->transform(), {0, -18}, {250, 34}, "", 24, Color::white()));
  board->buttonUpgrade = upgrade->gameObject();
  // Lies exactly over the upgrade button, so the two must not be active together. It is a button
  // and not a plain marker because pressing it calls NoticeMaxLevel.
  board->maxObj = MakeButton("Max", p, {-160, -176}, {260, 76}, "rounded_panel", Color{0, 0, 0, 0.35f},
                             Text("menu_level_max"), 28, [board] { board->NoticeMaxLevel(); })
                      ->gameObject();
  // Equip and remove share the right-hand place; the component holds both objects so that it can
  // show the one that applies.
  board->buttonSelect = MakeButton("ButtonSelect", p, {160, -176}, {260, 76}, "ui_button", palette::blue,
                                   Text("menu_equip"), 28, [board] { board->Select(); })
                            ->gameObject();
  board->buttonRemove = MakeButton("ButtonRemove", p, {160, -176}, {260, 76}, "ui_button", palette::cancel,
                                   Text("menu_remove"), 28, [board] { board->Remove(); })
                            ->gameObject();
  root->SetActive(false);
}

// Builds the merge board from top to bottom: the row of slots with the info panel, the merge
// buttons, then the list of items. The result popup is added last, inside the same root.
void BuildMergeBoard(Transform* boards) {
  GameObject* root = MakeStretched("BoardEquipmentMerge", boards)->gameObject();
  Transform* p = MakeBoardPanel(root, {700, 640}, Text("menu_merge"));
  auto* board = root->AddComponent<BoardEquipmentMerge>();
  // The row has no spare room: main covers x -290 to -170, plus ends at -130, material at -10, the
  // arrow at 30, the result at 150, and the info panel fills 150 to 330. Widening one part means
  // moving those after it.
  board->main = MakeMergeSlot("Main", p, {-230, 190});
  Centered(MakeLabel("Plus", p, {-150, 190}, {40, 60}, "+", 44, Color::white()));
  board->material = MakeMergeSlot("Material", p, {-70, 190});
  Centered(MakeLabel("Arrow", p, {10, 190}, {40, 60}, ">", 44, Color::white()));
  board->result = MakeMergeSlot("Result", p, {90, 190});
  auto* info = MakeImage("Info", p, {240, 172}, {180, 160}, "rounded_panel", Color::FromBytes(30, 38, 66));
  info->raycastTarget = false;
  // The component sits on the info panel and its labels are set here; the board itself is given
  // only the panel's object, through boardInfo.
  auto* infoPanel = info->gameObject()->AddComponent<PopupEquipmentInfo>();
  infoPanel->nameText = Centered(MakeLabel("Name", info->transform(), {0, 58}, {170, 36}, "", 24, palette::gold));
  infoPanel->describeText = MakeLabel("Describe", info->transform(), {0, -16}, {170, 110}, "", 16, palette::text);
  board->boardInfo = info->gameObject();
  // Both merge buttons have the same place and size, so the component must show no more than one
  // of them.
  board->buttonMerge = MakeButton("ButtonMerge", p, {0, 86}, {240, 60}, "ui_button", palette::ok, Text("menu_merge"), 26,
                                  [board] { board->Merge(); })
                           ->gameObject();
  board->buttonMergeAll = MakeButton("ButtonMergeAll", p, {0, 86}, {240, 60}, "ui_button", Color::FromBytes(150, 90, 220),
                                     Text("menu_merge_all"), 26, [board] { board->MergeAll(); })
                              ->gameObject();
  // Covers y -318 to 42: the buttons above end at 56, and the 640 high panel ends at -320.
  auto* list = MakeRect("ListArea", p, {0, -138}, {660, 360});
  board->equipmentItemStruct.source = engine::Templates::Find("EquipmentMergeItem");
  board->equipmentItemStruct.parent = MakeScrollGrid("List", list->transform(), {110, 110}, 12);
  BuildMergePopup(root, board);
  root->SetActive(false);
}

}  // namespace scenes
