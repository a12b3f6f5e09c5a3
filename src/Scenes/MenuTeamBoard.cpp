// "BoardHeroTeam": the main hero in the middle, its eight slots on a circle
// around it (slot 1 to the right, counting anticlockwise as the stage places
// them), the notice of the team's bonus, and the choice popup.
#include <string>

#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Selectable.h>

#include "GameMenu/Boards/BoardHeroTeam/BoardHeroTeam.h"
#include "GameMenu/Boards/BoardHeroTeam/CircleLayoutGroup.h"
#include "GameMenu/Boards/BoardHeroTeam/HeroTeamSlot.h"
#include "GameMenu/Boards/BoardHeroTeam/PopupSelectHeroTeam.h"
#include "Scenes/MenuBuild.h"
#include "Scenes/MenuCollectionParts.h"
#include "Scenes/SceneUi.h"
#include "Scripts/Others/ObjectRenderer/ObjectRenderer.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
namespace ui = engine::ui;

namespace scenes {
namespace {

// Slots are created for indices 0 to 7 and shown and addressed as 1 to 8.
constexpr int kTeamSlots = 8;

// Built after the board's panel and directly under the board, so it is drawn over the panel, and
// its dim covers the whole board. It is returned switched off for the slots to share.
PopupSelectHeroTeam* BuildChoicePopup(GameObject* board) {
  auto* root = MakeStretched("PopupSelectHeroTeam", &board->transform())->gameObject();
  root->AddComponent<ui::Image>()->color(palette::dim);
  auto* panel = MakeImage("Panel", &root->transform(), {0, 0}, {660, 520}, "ui_panel", palette::panel);
  Transform* p = panel->transform();
  auto* popup = root->AddComponent<PopupSelectHeroTeam>();
  Centered(MakeLabel("Title", p, {0, 216}, {520, 50}, "<b>" + Text("menu_team_choose") + "</b>", 32, palette::gold));
  AddKeys(MakeButton("ButtonClose", p, {286, 216}, {60, 60}, "ui_button", palette::cancel, "X", 28, [popup] { popup->Close(); }),
          kBackKeys);
  auto* list = MakeRect("ListArea", p, {0, -34}, {620, 420});
  popup->heroStruct.source = engine::Templates::Find("HeroTeamItem");
  popup->heroStruct.parent = MakeScrollGrid("List", list->transform(), {120, 120}, 12);
  auto* notice = Centered(MakeLabel("Notice", p, {0, 0}, {560, 120}, Text("notice_hero_team_empty"), 28, palette::text));
  // The notice lies over the list, so it must not catch the pointer meant for the items below.
  notice->raycastTarget = false;
  popup->notice = notice->gameObject();
  root->SetActive(false);
  return popup;
}

void BuildSlot(Transform* circle, int index, BoardHeroTeam* board, PopupSelectHeroTeam* popup) {
  auto* back = MakeImage("Slot" + std::to_string(index + 1), circle, {0, 0}, {96, 96}, "circle", Color{0, 0, 0, 0.4f});
  auto* slot = back->gameObject()->AddComponent<HeroTeamSlot>();
  slot->popupSelectHeroTeam = popup;
  // Made before the figure, so a hero shown in the slot is drawn over the number.
  Centered(MakeLabel("Number", back->transform(), {0, 0}, {90, 90}, std::to_string(index + 1), 30, Color{1, 1, 1, 0.4f}));
  auto* figure = MakeRect("Figure", back->transform(), {0, 0}, {200, 200});
  // Brings the 200 wide figure down to 84, which fits inside the 96 wide circle.
  figure->transform()->localScale({0.42f, 0.42f, 1});
  slot->ren = figure->gameObject()->AddComponent<ObjectRenderer>();
  auto* button = back->gameObject()->AddComponent<ui::Button>();
  button->targetGraphic = back;
  button->onClick.Add([slot] { slot->Select(); });
  // A copy counted from 1, since RemoveSlot is given the slot's number and not its index: the
  // first slot passes 1, the last 8.
  const int number = index + 1;
  // Sits on the upper right rim as a child of the slot, above the slot's own graphic, so a tap on
  // it removes the hero while a tap elsewhere on the circle selects the slot.
  MakeButton("ButtonRemove", back->transform(), {38, 38}, {34, 34}, "circle", palette::cancel, "x", 20,
             [board, number] { board->RemoveSlot(number); });
}

}  // namespace

void BuildTeamBoard(Transform* boards) {
  GameObject* root = MakeStretched("BoardHeroTeam", boards)->gameObject();
  // Built inactive: the board gathers its slots when it is first shown.
  root->SetActive(false);
  Transform* p = MakeBoardPanel(root, {700, 640}, Text("menu_team"));
  PopupSelectHeroTeam* popup = BuildChoicePopup(root);
  auto* highlight = MakeImage("Highlight", p, {0, -5}, {180, 180}, "ring", palette::gold);
  highlight->raycastTarget = false;
  auto* main = MakeRect("Main", p, {0, -5}, {200, 200});
  // The 200 wide figure becomes 140 wide and stays within the 180 wide ring.
  main->transform()->localScale({0.7f, 0.7f, 1});
  auto* circle = MakeRect("Slots", p, {0, -5}, {10, 10});
  auto* layout = circle->gameObject()->AddComponent<CircleLayoutGroup>();
  // Eight slots spread evenly at this radius have centres about 145 apart (2 * 190 * sin 22.5°),
  // so circles 96 wide keep a gap of about 49.
  layout->radius = 190;
  // Has to exist before the slots, because each remove button keeps a pointer to it. The fields
  // below can still be set afterwards, as the root is inactive.
  auto* board = root->AddComponent<BoardHeroTeam>();
  // The circle places its children in order, so the slots must be created from the first to the
  // last.
  for (int i = 0; i < kTeamSlots; ++i) BuildSlot(circle->transform(), i, board, popup);
  board->mainRen = main->gameObject()->AddComponent<ObjectRenderer>();
  board->highlight = highlight->gameObject();
  board->noticeText = MakeLabel("Notice", p, {-60, -270}, {440, 44}, "", 22, palette::text);
  board->noticeText->vAlign = ui::Label::VAlign::Middle;
  MakeButton("ButtonReset", p, {250, -270}, {160, 54}, "ui_button", palette::cancel, Text("menu_team_reset"), 22,
             [board] { board->ResetTeam(); });
}

}  // namespace scenes
