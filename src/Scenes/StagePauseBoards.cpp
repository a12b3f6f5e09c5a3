/*
 * Builds the pause board, two online summaries and the shop's board as hidden children of the
 * board stack. The builders share one pattern: a stretched, dimmed root carries the board's
 * component, a centred panel holds the visible parts, and the component's fields are pointed at
 * the labels and lists it will use. Buttons call back into that component through a captured
 * pointer, which works because button and component belong to the same board. Each root is
 * switched off as the last step, when its parts are in place.
 */
#include <string>

#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>
#include <engine/ui/Layout.h>
#include <engine/ui/Selectable.h>

#include "GamePlay/Boards/BoardShopStandIn.h"
#include "GamePlay/Boards/BoardSummaryArena.h"
#include "GamePlay/Boards/BoardSummaryNormalTournament.h"
#include "GamePlay/Boards/BoardSummaryTalent.h"
#include "GamePlay/UIs/InGameSettings.h"
#include "Scenes/ButtonKeys.h"
#include "Scenes/SceneUi.h"
#include "Scenes/StageBoards.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/ButtonSounds.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace scenes {
namespace {


// A box with a check mark and its caption to the right.
ui::Toggle* MakeToggle(const char* name, Transform* parent, Vector2 pos, const char* key, ui::ToggleGroup* group = nullptr) {
  // The toggle sits on the box, so the box is what takes the tap. The caption is a child centred
  // 113 units to the right and 160 wide, so it starts at 33, 7 units past the box's edge at 26.
  auto* box = MakeImage(name, parent, pos, {52, 52}, "rounded_panel", Color::FromBytes(20, 26, 48));
  auto* toggle = box->gameObject()->AddComponent<ui::Toggle>();
  auto* check = MakeImage("Check", box->transform(), {0, 0}, {44, 44}, "check_mark", Color::white());
  // The check lies over the box and would otherwise catch the taps meant for it.
  check->raycastTarget = false;
  toggle->graphic = check;
  // Without a group the toggle switches on its own; with one it excludes the others in that group.
  if (group) toggle->group(group);
  MakeLabel("Label", box->transform(), {113, 0}, {160, 64}, Text(key), 24, palette::text)->vAlign =
      ui::Label::VAlign::Middle;
  box->gameObject()->AddComponent<ButtonSounds>();
  return toggle;
}

// Left and right share a group because the controls can be on one side at a time, while the
// vibration, shake and voice switches are independent. The component gets pointers to all five
// toggles but no starting values here.
void BuildSettings(Transform* panel) {
  auto* root = MakeRect("InGameSettings", panel, {0, -140}, {660, 170});
  auto* settings = root->gameObject()->AddComponent<InGameSettings>();
  Transform* t = root->transform();
  MakeLabel("Corner", t, {-230, 45}, {200, 40}, Text("setting_controls"), 24, palette::gold)->vAlign = ui::Label::VAlign::Middle;
  auto* group = root->gameObject()->AddComponent<ui::ToggleGroup>();
  settings->left = MakeToggle("Left", t, {-60, 45}, "setting_left", group);
  settings->right = MakeToggle("Right", t, {170, 45}, "setting_right", group);
  settings->vibration = MakeToggle("Vibration", t, {-310, -35}, "setting_vibration");
  settings->screenVibration = MakeToggle("ScreenVibration", t, {-90, -35}, "setting_shake");
  settings->voice = MakeToggle("Voice", t, {150, -35}, "setting_voice");
}

// The panel is stacked from its centre: title from 294 down to 230, talents from 215 to -15,
// settings from -55 to -225 and buttons from -227 to -297. Making one part taller means moving its
// neighbours.
void BuildPause(Transform* boards) {
  GameObject* board = MakeStretched("BoardSummaryTalent", boards)->gameObject();
  board->AddComponent<ui::Image>()->color(palette::dim);
  auto* pause = board->AddComponent<BoardSummaryTalent>();
  // At most 700 wide: a tall phone screen is 720 canvas units across.
  auto* panel = MakeImage("Panel", &board->transform(), {0, 0}, {700, 620}, "ui_panel", palette::panel);
  Transform* p = panel->transform();
  pause->titleText = Centered(MakeLabel("Title", p, {0, 262}, {660, 64}, "", 42, palette::gold));
  auto* list = MakeRect("Talents", p, {0, 100}, {660, 230});
  // Five columns of 110 with four gaps of 10 take 590 of the 660 units across. Two rows with one
  // gap take exactly the 230 units of height, so the list has room for ten talents, and an
  // eleventh would start a row below it.
  auto* grid = list->gameObject()->AddComponent<ui::GridLayoutGroup>();
  grid->cellSize = {110, 110};
  grid->spacing = {10, 10};
  grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 5;
  grid->childAlignment = ui::Alignment::UpperCenter;
  pause->itemSource = engine::Templates::Find("TalentSummaryElement");
  pause->itemParent = list->transform();
  BuildSettings(p);
  // Quit gets neither the Enter nor the Escape wrapper. Both keys go to Resume below, so a key
  // press cannot abandon the stage by mistake.
  Clicks(MakeButton("ButtonQuit", p, {-160, -262}, {240, 70}, "ui_button", palette::cancel, Text("button_quit"), 28,
                    [pause] { pause->Quit(); }));
  ConfirmsOnEnter(ClosesOnEscape(MakeButton("ButtonResume", p, {160, -262}, {240, 70}, "ui_button", palette::ok,
                                            Text("button_resume"), 28, [pause] { pause->Resume(); })));
  // The board is hidden after its fields and children are set, and it stays so until something
  // activates it.
  board->SetActive(false);
}

// The line starts empty, as its text is known when the run ends. The caller keeps the returned
// label in a field of its summary.
ui::Label* SummaryLine(Transform* p, const char* name, float y) {
  return Centered(MakeLabel(name, p, {0, y}, {640, 48}, "", 32, palette::text));
}

// Callers need two objects from this: the board, returned, to carry the component and to be
// hidden, and the panel, handed back through the reference, to hold the lines and the button.
// Whatever `panel` held before is overwritten.
GameObject* SummaryFrame(Transform* boards, const char* name, const char* title, Transform*& panel) {
  GameObject* board = MakeStretched(name, boards)->gameObject();
  board->AddComponent<ui::Image>()->color(palette::dim);
  auto* image = MakeImage("Panel", &board->transform(), {0, 0}, {700, 520}, "ui_panel", palette::panel);
  panel = image->transform();
  Centered(MakeLabel("Title", panel, {0, 200}, {660, 64}, "<b>" + Text(title) + "</b>", 42, palette::gold));
  return board;
}

// The online summaries differ only in their board, title and second line.
template <typename Summary>
void BuildOnlineSummary(Transform* boards, const char* name, const char* title, const char* secondName,
                        ui::Label* Summary::*second) {
  // Null just until SummaryFrame fills it in on the next line; the lines below must not be made
  // before that.
  Transform* p = nullptr;
  GameObject* board = SummaryFrame(boards, name, title, p);
  auto* summary = board->AddComponent<Summary>();
  // The three result lines are 60 units apart and 48 high, which leaves 12 between them. The
  // notice sits 70 below the gold line, so it stands a little apart.
  summary->timeText = SummaryLine(p, "Time", 110);
  // The member pointer picks the field to fill: countKillText for the arena, countRescuedText for
  // the tournament. A summary type used here must also have timeText, goldText, noticeText and
  // Continue().
  summary->*second = SummaryLine(p, secondName, 50);
  summary->goldText = SummaryLine(p, "Gold", -10);
  summary->noticeText = SummaryLine(p, "Notice", -80);
  summary->noticeText->color(palette::cancel);
  ConfirmsOnEnter(ClosesOnEscape(MakeButton("ButtonContinue", p, {0, -190}, {260, 74}, "ui_button", palette::ok,
                                            Text("button_continue"), 28, [summary] { summary->Continue(); })));
  board->SetActive(false);
}

void BuildArenaSummary(Transform* boards) {
  BuildOnlineSummary(boards, "BoardSummaryArena", "summary_arena_title", "Kills", &BoardSummaryArena::countKillText);
}

void BuildTournamentSummary(Transform* boards) {
  BuildOnlineSummary(boards, "BoardSummaryNormalTournament", "summary_tournament_title", "Rescued",
                     &BoardSummaryNormalTournament::countRescuedText);
}

// The stage's shop board until the shop itself arrives with the menus.
void BuildShop(Transform* boards) {
  GameObject* board = MakeStretched("BoardShop", boards)->gameObject();
  board->AddComponent<ui::Image>()->color(palette::dim);
  // Title and text are fixed when the board is built, so the component needs no labels and is used
  // here just for Close().
  auto* shop = board->AddComponent<BoardShopStandIn>();
  auto* panel = MakeImage("Panel", &board->transform(), {0, 0}, {680, 340}, "ui_panel", palette::panel);
  Transform* p = panel->transform();
  Centered(MakeLabel("Title", p, {0, 110}, {600, 56}, "<b>" + Text("shop_title") + "</b>", 40, palette::gold));
  Centered(MakeLabel("Text", p, {0, 20}, {600, 120}, Text("shop_not_open"), 28, palette::text));
  ConfirmsOnEnter(ClosesOnEscape(MakeButton("ButtonClose", p, {0, -110}, {220, 70}, "ui_button", palette::blue,
                                            Text("button_close"), 28, [shop] { shop->Close(); })));
  board->SetActive(false);
}

}  // namespace

// The four boards don't depend on one another. They become siblings under the stack in this order.
void BuildPauseBoards(Transform* boards) {
  BuildPause(boards);
  BuildArenaSummary(boards);
  BuildTournamentSummary(boards);
  BuildShop(boards);
}

}  // namespace scenes
