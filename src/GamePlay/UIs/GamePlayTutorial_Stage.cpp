/*
 * Runs the lessons as two routines started together: IEMovement for the stick and the boss's
 * speech, IESkill for the skill button. IESkill waits for the right moment and hands each freeze
 * to IEFreeze, which reports through a bool whether the player finished it. freezing_ marks a
 * freeze in progress, and EndFreeze undoes its time factor, raised button and hand, whether the
 * skill was used or the component was disabled.
 */
#include "GamePlay/UIs/GamePlayTutorial_Stage.h"

#include <engine/scene/GameObject.h>
#include <engine/ui/Canvas.h>

#include "GamePlay/Boards/BoardCharacterTalking.h"
#include "GamePlay/Joystick/Joystick.h"
#include "GamePlay/Managers/GamePlay_Controller.h"
#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"
#include "Scripts/Others/Hand.h"
#include "GamePlay/UIs/SkillLoader.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BoardUIs/Popup_UIs.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/TimeGame.h"
#include "Scripts/Others/UIActivateTutorial.h"

namespace {

// No director counts as no fight, so a routine waiting on this goes on waiting.
bool BossFight() {
  GamePlay_SpawnEnemies* director = GamePlay_SpawnEnemies::Instance();
  return director && director->bossAction;
}

// Auto-play plays the stage by itself: a lesson would wait for a player who
// is not there and hold the stage for ever.
bool AutoPlay() {
  GamePlay_Controller* controller = GamePlay_Controller::Instance();
  return controller && controller->autoControl;
}

// Says nothing if the board does not open or has no BoardCharacterTalking on it.
void Speak(const char* board, const char* key) {
  GamePlay_Controller* controller = GamePlay_Controller::Instance();
  engine::GameObject* opened = controller ? controller->OpenAndReturnBoard(board) : nullptr;
  if (auto* talking = opened ? opened->GetComponent<BoardCharacterTalking>() : nullptr)
    talking->Setup(language::LanguageManager::GetText(key));
}

// A UI element's place in the world of the canvas the hand is drawn on.
engine::Vector3 InHandView(engine::GameObject* ui, Hand* hand) {
  engine::Vector3 at = ui->transform().position();
  auto* from = ui->GetComponentInParent<engine::ui::Canvas>(true);
  auto* to = hand ? hand->GetComponentInParent<engine::ui::Canvas>(true) : nullptr;
  // Under one root canvas the position holds as it is. Otherwise it goes through screen space, out
  // of the element's canvas and into the hand's.
  if (!from || !to || from->rootCanvas() == to->rootCanvas()) return at;
  return to->ScreenToWorld(from->WorldToScreen(at));
}

}  // namespace

void GamePlayTutorial_Stage::OnStart() {
  if (GameSetup::stageSelected != 1 || GameSetup::gameMode != GameMode::normal) return;
  StartRoutine(IEMovement());
  StartRoutine(IESkill());
}

void GamePlayTutorial_Stage::OnDisable() { EndFreeze(); }

void GamePlayTutorial_Stage::EndFreeze() {
  // OnDisable may call this at any time; the flag limits the undoing to a running freeze, so the
  // hand of the movement lesson is not touched from here.
  if (!freezing_) return;
  freezing_ = false;
  TimeGame::TimeTutorial(1.0f);
  UIActivateTutorial::RemoveLayer(buttonSkillHero.get());
  if (Hand* h = hand.get()) h->Off();
}

engine::Routine GamePlayTutorial_Stage::IEMovement() {
  Joystick* stick = Joystick::Instance();
  // Both ways on from the waits below show the stick again; a new early exit between them must do
  // so too.
  if (stick) stick->SetActive(false);
  co_await engine::Wait::Seconds(2.0f);
  co_await engine::Wait::EndOfFrame();
  co_await engine::Wait::Until([] { return !Board_UIs::Instance() || !Board_UIs::Instance()->IsBoardOpening(); });
  co_await engine::Wait::Until([] { return !Popup_UIs::IsPopupOpening(); });
  if (AutoPlay()) {
    if (Joystick* s = Joystick::Instance()) s->SetActive(true);
    co_return;
  }
  Speak("BoardHeroTalking", "hero_talking");
  // Looked up again, as the waits above span many frames.
  stick = Joystick::Instance();
  if (stick) {
    stick->SetActive(true);
    const engine::Vector3 p1 = stick->transform()->position();
    if (Hand* h = hand.get()) h->Hint(p1, p1 + engine::Vector3{1.0f, 2.0f, 0.0f});
    UIActivateTutorial::SetLayer(stick->gameObject(), 3);
    co_await engine::Wait::Until([] {
      Joystick* s = Joystick::Instance();
      return !s || s->directionReal().sqrMagnitude() > 0.0f;
    });
  }
  if (GamePlay_Controller* controller = GamePlay_Controller::Instance()) controller->CloseBoard("BoardHeroTalking");
  if (Hand* h = hand.get()) h->Off();
  if (stick) UIActivateTutorial::RemoveLayer(stick->gameObject());
  co_await engine::Wait::Until(BossFight);
  co_await engine::Wait::Seconds(3.0f);
  // Auto-play may have been switched on since the first check.
  if (!AutoPlay()) Speak("BoardBossTalking", "boss_talking");
}

// The result is written through a pointer, so the caller's bool must outlive this routine; IESkill
// keeps it in its own frame while it awaits.
engine::Routine GamePlayTutorial_Stage::IEFreeze(bool* done) {
  *done = false;
  engine::GameObject* button = buttonSkillHero.get();
  SkillLoader* loader = button ? button->GetComponent<SkillLoader>() : nullptr;
  if (!loader) co_return;
  // The count before the freeze is the mark to fall below: with 2 charges, one use gives 1 < 2 and
  // releases the stage.
  const int count = loader->Quantity();
  if (count <= 0 || AutoPlay()) co_return;
  freezing_ = true;
  UIActivateTutorial::SetLayer(button, 3);
  if (Hand* h = hand.get()) h->Hint(InHandView(button, h));
  TimeGame::TimeTutorial(0.0f);
  co_await engine::Wait::Until([loader, count] { return loader->Quantity() < count; });
  EndFreeze();
  *done = true;
}

engine::Routine GamePlayTutorial_Stage::IESkill() {
  co_await engine::Wait::Seconds(94.0f);
  engine::GameObject* button = buttonSkillHero.get();
  SkillLoader* loader = button ? button->GetComponent<SkillLoader>() : nullptr;
  if (!loader) co_return;
  // While the hero is down the button's condition fails: wait for the revival.
  co_await engine::Wait::Until([loader] { return loader->condition && loader->condition(); });
  bool done = false;
  // Awaited, so the boss part cannot begin during the first freeze. With no charge loaded or in
  // auto-play done stays false and the second freeze is dropped as well.
  co_await StartRoutine(IEFreeze(&done));
  if (!done) co_return;
  co_await engine::Wait::Until(BossFight);
  co_await engine::Wait::Seconds(10.0f);
  // The hero may be down again by now, so the condition is awaited before this freeze too.
  co_await engine::Wait::Until([loader] { return loader->condition && loader->condition(); });
  co_await StartRoutine(IEFreeze(&done));
}
