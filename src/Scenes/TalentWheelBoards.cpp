/*
 * Builds the talent wheel and the list of talent details as two hidden boards. The wheel is a
 * fixed disc with eight slots around it and a pointer that turns about its centre. One Spin
 * component holds the pointer and is shared by the wheel's board and its slots, so it has to exist
 * before either is wired. The icons and list rows are left unfilled here, for the boards'
 * components to deal with.
 */
#include <cmath>
#include <string>

#include <engine/math/Mathf.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>
#include <engine/ui/Layout.h>

#include "GamePlay/Boards/BoardTalentDetail.h"
#include "GamePlay/Boards/BoardTalentSpin.h"
#include "GamePlay/Boards/Spin.h"
#include "GamePlay/Boards/SpineTalentItem.h"
#include "Scenes/ButtonKeys.h"
#include "Scenes/SceneUi.h"
#include "Scenes/StageBoards.h"
#include "Scripts/Language/LanguageManager.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
namespace ui = engine::ui;

namespace scenes {
namespace {

// Eight slots put 45 degrees between neighbours; the angle below is derived from this count.
constexpr int kSlots = 8;
// A slot reaches 52 units from its own centre, so its outer edge lies at 244, within the disc's
// 270. Neighbouring centres are about 147 apart, which leaves room for the 124 wide glow rings.
constexpr float kWheelRadius = 192.0f;

ui::Label* Heading(Transform* parent, float y, const std::string& key) {
  auto* title = MakeLabel("Title", parent, {0, y}, {660, 70}, "<b>" + Text(key.c_str()) + "</b>", 44, palette::gold);
  title->hAlign = ui::Label::HAlign::Center;
  title->vAlign = ui::Label::VAlign::Middle;
  return title;
}

void BuildWheel(Transform* boards) {
  GameObject* board = MakeStretched("BoardTalentSpin", boards)->gameObject();
  board->AddComponent<ui::Image>()->color(palette::dim);
  Transform* t = &board->transform();
  Heading(t, 290, "talent_spin_title");
  auto* disc = MakeImage("Wheel", t, {0, -20}, {540, 540}, "circle", palette::panel);
  disc->raycastTarget = false;
  MakeImage("Rim", disc->transform(), {0, 0}, {552, 552}, "ring", palette::gold)->raycastTarget = false;

  // This rect draws nothing. It is centred on the disc so that turning it swings the off-centre
  // needle around the hub.
  auto* pivot = MakeRect("Pointer", disc->transform(), {0, 0}, {40, 300});
  auto* needle = MakeImage("Needle", pivot->transform(), {0, 75}, {44, 170}, "arrow", Color::FromBytes(255, 120, 90));
  needle->raycastTarget = false;
  needle->transform()->localEulerAngles({0, 0, 90});  // the arrow sprite points right; the pointer's rest is up
  // The sides are swapped because the size counts before the rotation: 170 along the sprite's own
  // x axis stands upright after the quarter turn. The needle then runs from 10 below the centre to
  // 160 above it, and the hub, made later, covers its lower end.
  needle->rectTransform()->sizeDelta({170, 44});
  MakeImage("Hub", disc->transform(), {0, 0}, {70, 70}, "circle", palette::gold)->raycastTarget = false;
  auto* spin = board->AddComponent<Spin>();
  spin->pointer = pivot->transform();

  auto* wheel = board->AddComponent<BoardTalentSpin>();
  wheel->spin = spin;
  for (int i = 0; i < kSlots; ++i) {
    // Slot i sits i eighths of a turn counter-clockwise from the top.
    const float a = static_cast<float>(i) * (360.0f / kSlots) * engine::Mathf::Deg2Rad;
    // The minus on the sine makes the slots run counter-clockwise, the way positive z rotation
    // turns. Slot 0 is at (0, 192), slot 1 at about (-136, 136) and slot 2 at (-192, 0), directly
    // left.
    const engine::Vector2 pos{-kWheelRadius * std::sin(a), kWheelRadius * std::cos(a)};
    auto* back = MakeImage("Slot" + std::to_string(i), disc->transform(), pos, {104, 104}, "circle",
                           Color::FromBytes(20, 26, 48));
    back->raycastTarget = false;
    auto* slot = back->gameObject()->AddComponent<SpineTalentItem>();
    auto* glow = MakeImage("Active", back->transform(), {0, 0}, {124, 124}, "ring", Color::FromBytes(120, 220, 255));
    glow->raycastTarget = false;
    // The glow and the check mark below start hidden, and the slot keeps their objects so that
    // they can be switched one by one.
    glow->gameObject()->SetActive(false);
    slot->activeObj = glow->gameObject();
    slot->preview = MakeImage("Icon", back->transform(), {0, 0}, {80, 80}, "", Color::white());
    slot->preview->raycastTarget = false;
    auto* won = MakeImage("Selected", back->transform(), {32, -32}, {44, 44}, "check_mark", Color::white());
    won->raycastTarget = false;
    won->gameObject()->SetActive(false);
    slot->selectObj = won->gameObject();
    slot->spin = spin;
    // Called once the slot has its parent, position and spin, since it takes no arguments and can
    // rely just on what is already set.
    slot->GetAngle();
    // Pushed in loop order, so an index into `items` is also the number of eighths from the top.
    wheel->items.push_back(slot);
  }
  ConfirmsOnEnter(ClosesOnEscape(MakeButton("ButtonSkip", t, {0, -318}, {220, 64}, "ui_button", palette::cancel,
                                            Text("button_skip"), 26, [wheel] { wheel->Skip(); })));
  board->SetActive(false);
}

void BuildDetail(Transform* boards) {
  GameObject* board = MakeStretched("BoardTalentDetail", boards)->gameObject();
  board->AddComponent<ui::Image>()->color(palette::dim);
  Transform* t = &board->transform();
  auto* panel = MakeImage("Panel", t, {0, 0}, {700, 660}, "ui_panel", palette::panel);
  Transform* p = panel->transform();
  Heading(p, 285, "talent_detail_title");
  // The list fills the space from 250 down to -230: the heading ends at 250 and the button begins
  // at -245. Longer content would need a smaller spacing or a taller panel.
  auto* list = MakeRect("Items", p, {0, 10}, {660, 480});
  auto* column = list->gameObject()->AddComponent<ui::VerticalLayoutGroup>();
  column->spacing = 8;
  column->childAlignment = ui::Alignment::UpperCenter;
  auto* detail = board->AddComponent<BoardTalentDetail>();
  // The board gets the row template and the parent to put rows under; the column layout then
  // stacks them from the top, so rows need no positions of their own.
  detail->itemSource = engine::Templates::Find("TalentDetailItem");
  detail->itemParent = list->transform();
  ConfirmsOnEnter(ClosesOnEscape(MakeButton("ButtonClose", p, {0, -280}, {240, 70}, "ui_button", palette::ok,
                                            Text("button_continue"), 28, [detail] { detail->Close(); })));
  board->SetActive(false);
}

}  // namespace

void BuildTalentWheelBoards(Transform* boards) {
  BuildWheel(boards);
  BuildDetail(boards);
}

}  // namespace scenes
