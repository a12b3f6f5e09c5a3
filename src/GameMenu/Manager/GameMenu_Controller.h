#pragma once
// The menu scene's controller. The queue of menu actions lives across scenes:
// a stage queues an action and the next menu visit runs it.
#include <vector>

#include <engine/scene/Component.h>

#include "GameMenu/Manager/MenuAction.h"

class GameMenu_Controller : public engine::Component {
 public:
  // Queues the action unless it is queued already.
  static void AddAction(MenuAction action);
  static const std::vector<MenuAction>& actions() { return actions_; }
  // Takes the queue (the menu runs it after its other boards).
  static std::vector<MenuAction> TakeActions();
  static void ResetStatics() { actions_.clear(); }

 private:
  static inline std::vector<MenuAction> actions_;
};
