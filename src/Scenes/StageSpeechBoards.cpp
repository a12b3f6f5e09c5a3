/*
 * Builds the hero's and the boss's speech boards from one shared builder, and the notice about a
 * rescued hostage from its own. In a speech board the component drives the text through a text
 * runner placed on the label, and the button passes the tap on to Continue(). The notice has a
 * fixed text and can just be closed. All three are left inactive under the board stack.
 */
#include <string>

#include <engine/scene/GameObject.h>

#include "GamePlay/Boards/BoardCharacterTalking.h"
#include "GamePlay/Boards/BoardNoticeRescuedHostage.h"
#include "Scenes/ButtonKeys.h"
#include "Scenes/SceneUi.h"
#include "Scenes/StageBoards.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/TextRuner.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
namespace ui = engine::ui;

namespace scenes {
namespace {

// A speech panel across the top of the screen over a clear board: the stage
// stays in sight (the movement lesson shows the stick through it) and the
// board still takes the taps meant for the stage's buttons.
void BuildTalking(Transform* boards, const char* name, const char* portrait, const Color& frame) {
  GameObject* board = MakeStretched(name, boards)->gameObject();
  // At one percent opacity the image can hardly be seen, yet it spans the stretched board and is
  // what receives the taps. Its raycast target must therefore stay on, unlike those of the frame
  // and portrait.
  board->AddComponent<ui::Image>()->color(Color{0, 0, 0, 0.01f});
  Transform* t = &board->transform();
  auto* panel = MakeImage("Panel", t, {0, 190}, {700, 220}, "ui_panel", palette::panel);
  Transform* p = panel->transform();
  // The frame is made before the portrait so that it is drawn beneath it. At 140 against 124 it
  // shows as a border 8 units wide on each side.
  MakeImage("Frame", p, {-270, 10}, {140, 140}, "rounded_panel", frame)->raycastTarget = false;
  MakeImage("Portrait", p, {-270, 10}, {124, 124}, portrait, Color::white())->raycastTarget = false;
  // The text spans from -185 to 335, which leaves 15 units between it and the frame's right edge
  // at -200.
  auto* label = MakeLabel("Text", p, {75, 25}, {520, 160}, "", 24, palette::text);
  label->vAlign = ui::Label::VAlign::Middle;
  // The runner must be on the label before the GetComponent call below, which is how the speech
  // component gets hold of it.
  label->gameObject()->AddComponent<TextRuner>()->textMesh = label;
  auto* talking = board->AddComponent<BoardCharacterTalking>();
  talking->textRuner = label->GetComponent<TextRuner>();
  // Enter is bound here but Escape is not, unlike on the hostage notice, so the speech is moved on
  // with Continue alone.
  ConfirmsOnEnter(MakeButton("ButtonContinue", p, {230, -80}, {200, 52}, "ui_button", palette::ok,
                             Text("button_continue"), 24, [talking] { talking->Continue(); }));
  board->SetActive(false);
}

void BuildNoticeHostage(Transform* boards) {
  GameObject* board = MakeStretched("BoardNoticeRescuedHostage", boards)->gameObject();
  board->AddComponent<ui::Image>()->color(palette::dim);
  auto* notice = board->AddComponent<BoardNoticeRescuedHostage>();
  auto* panel = MakeImage("Panel", &board->transform(), {0, 0}, {680, 340}, "ui_panel", palette::panel);
  Transform* p = panel->transform();
  // The text is looked up once, when the board is built, so a later change of language does not
  // reach this label by itself.
  auto* label = MakeLabel("Text", p, {0, 40}, {600, 200}, Text("notice_rescued_hostage"), 30, palette::text);
  label->hAlign = ui::Label::HAlign::Center;
  label->vAlign = ui::Label::VAlign::Middle;
  ConfirmsOnEnter(ClosesOnEscape(MakeButton("ButtonOk", p, {0, -110}, {200, 70}, "ui_button", palette::ok, "OK", 30,
                                            [notice] { notice->Close(); })));
  board->SetActive(false);
}

}  // namespace

// The speakers differ in board name, portrait and frame colour; a change in BuildTalking affects
// both.
void BuildSpeechBoards(Transform* boards) {
  BuildTalking(boards, "BoardHeroTalking", "hero_zane_icon", Color::FromBytes(90, 200, 255));
  BuildTalking(boards, "BoardBossTalking", "boss_warlord", Color::FromBytes(214, 84, 72));
  BuildNoticeHostage(boards);
}

}  // namespace scenes
