/*
 * Runs a boss's attack loop: choose an action, start it, and sleep for the seconds its Action()
 * returns. The actions are gathered at creation from the boss's own object, and the loop starts
 * when the object is inited.
 */
#include "GamePlay/Character/Enemy/Boss_Controller.h"

#include <algorithm>

#include <engine/core/Random.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Enemy/IBossAction.h"

void Boss_Controller::OnCreate() { gameObject()->GetComponents(actions); }

void Boss_Controller::OnObjectInited() { StartRoutine(IEAction()); }

IBossAction* Boss_Controller::Choose() {
  candidates_.clear();
  for (IBossAction* a : actions)
    if (a->CanAction()) candidates_.push_back(a);
  if (candidates_.empty()) return nullptr;
  // The previous action is removed only if another remains, so a lone candidate may repeat. With A
  // and B able to act and A just used, B is certain.
  if (candidates_.size() > 1) {
    if (auto it = std::find(candidates_.begin(), candidates_.end(), actionCurrent); it != candidates_.end())
      candidates_.erase(it);
  }
  actionCurrent = candidates_[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates_.size())))];
  return actionCurrent;
}

engine::Routine Boss_Controller::IEAction() {
  visible = false;
  co_await engine::Wait::Seconds(timeDelay);
  visible = true;
  for (;;) {
    IBossAction* next = Choose();
    if (!next) {
      // This wait gives control back to the engine; without it the loop would spin for ever while
      // no action can act.
      co_await engine::Wait::Seconds(0.5f);
      continue;
    }
    co_await engine::Wait::Seconds(next->Action());
  }
}
