#pragma once
// What the menu's tutorial walks share: one hint step. The step lifts one
// button above everything (its own canvas over the tutorial's dim), leaves
// only that button responsive, shows the hand on it half a real second later
// and waits, a test a frame, until the player has done what the step asks;
// then everything is as before.
#include <functional>

#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>

#include "GameMenu/UIs/EventRefresh.h"

class Hand;

class GameMenu_Tutorial_Base : public engine::Component {
 public:
  engine::Ref<Hand> hand;
  // The sorting order a lifted button draws at: over the boards and the dim,
  // under the hand and the popups.
  static constexpr int kLiftOrder = 45;

  // Starts one hint step on `button` (an object carrying its own button) and
  // returns it, so that a walk can wait for its end.
  engine::RoutineHandle HintButton(engine::GameObject* button, std::function<bool()> condition);
  // A walk first waits until no board is open, then until no popup is open.
  static bool NoBoardOpen();
  static bool NoPopupOpen();
  // The object hinted now; none between steps.
  engine::GameObject* hinted() const { return hinted_.get(); }

 protected:
  // A step's condition on a saved value: `test` runs at once and then only
  // after each post of `id`, not every frame.
  std::function<bool()> AfterEvent(EventID id, std::function<bool()> test);

 private:
  engine::Routine IEHint(engine::Ref<engine::GameObject> button, std::function<bool()> condition);
  engine::Ref<engine::GameObject> hinted_;
  std::function<bool()> condition_;  // the running step's
  EventRefresh event_;
  bool eventPosted_ = false;
};
