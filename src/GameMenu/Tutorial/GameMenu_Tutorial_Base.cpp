/*
 * Runs a hint step as a routine that changes layers, input and the hand, waits on a condition and
 * then undoes the changes. AfterEvent builds a condition that costs a full test only after a post,
 * by way of a flag its listener sets. The condition, the listener and the flag exist once per
 * component, so steps have to run one after another.
 */
#include "GameMenu/Tutorial/GameMenu_Tutorial_Base.h"

#include <engine/ui/Canvas.h>
#include <engine/ui/Selectable.h>

#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BoardUIs/Popup_UIs.h"
#include "Scripts/Others/Hand.h"
#include "Scripts/Others/UIActivateTutorial.h"

namespace {
// The element's place in the world of the canvas the hand is drawn on.
engine::Vector3 InHandView(engine::GameObject* ui, Hand* hand) {
  const engine::Vector3 at = ui->transform().position();
  auto* from = ui->GetComponentInParent<engine::ui::Canvas>(true);
  auto* to = hand ? hand->GetComponentInParent<engine::ui::Canvas>(true) : nullptr;
  // On a shared root canvas the position already fits. Otherwise it goes through the screen: from
  // world to screen by the button's canvas, then from screen to world by the hand's.
  if (!from || !to || from->rootCanvas() == to->rootCanvas()) return at;
  return to->rootCanvas()->ScreenToWorld(from->rootCanvas()->WorldToScreen(at));
}
}  // namespace

engine::RoutineHandle GameMenu_Tutorial_Base::HintButton(engine::GameObject* button, std::function<bool()> condition) {
  return StartRoutine(IEHint(button, std::move(condition)));
}

std::function<bool()> GameMenu_Tutorial_Base::AfterEvent(EventID id, std::function<bool()> test) {
  // Starting as posted makes the first poll test the value as it stands, so a change made before
  // the listener was added is not missed.
  eventPosted_ = true;
  event_.Listen({id}, [this] { eventPosted_ = true; });
  return [this, test = std::move(test)] {
    if (!eventPosted_) return false;
    // Cleared before the test, so that a post made while the test runs still leads to another one.
    eventPosted_ = false;
    return test();
  };
}

bool GameMenu_Tutorial_Base::NoBoardOpen() { return !Board_UIs::Instance() || !Board_UIs::Instance()->IsBoardOpening(); }
bool GameMenu_Tutorial_Base::NoPopupOpen() { return !Popup_UIs::IsPopupOpening(); }

engine::Routine GameMenu_Tutorial_Base::IEHint(engine::Ref<engine::GameObject> button, std::function<bool()> condition) {
  engine::GameObject* target = button.get();
  // Leaves before anything has been changed, so there is nothing to undo.
  if (!target) co_return;
  hinted_ = target;
  UIActivateTutorial::SetLayer(target, kLiftOrder);
  UIActivateTutorial::ActiveOnly(target->GetComponent<engine::ui::Button>());
  co_await engine::Wait::RealSeconds(0.5f);
  // Both references are read again, because the hand or the button may have been destroyed during
  // the wait.
  if (Hand* h = hand.get())
    if (engine::GameObject* b = button.get()) h->Hint(InHandView(b, h));
  condition_ = std::move(condition);
  // An empty condition counts as met, so such a step ends without waiting for the player.
  co_await engine::Wait::Until([this] { return !condition_ || condition_(); });
  condition_ = nullptr;
  // Ends the listening that AfterEvent began for this step, so later posts no longer set the flag.
  event_.Stop();
  UIActivateTutorial::RemoveLayer(button.get());
  UIActivateTutorial::ActiveAll();
  if (Hand* h = hand.get()) h->Off();
  hinted_ = nullptr;
}
