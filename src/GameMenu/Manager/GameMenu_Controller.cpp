#include "GameMenu/Manager/GameMenu_Controller.h"

#include <algorithm>

#include <engine/core/StaticState.h>

void GameMenu_Controller::AddAction(MenuAction action) {
  if (std::find(actions_.begin(), actions_.end(), action) == actions_.end()) actions_.push_back(action);
}

std::vector<MenuAction> GameMenu_Controller::TakeActions() {
  std::vector<MenuAction> out;
  out.swap(actions_);
  return out;
}

namespace {
[[maybe_unused]] const bool kJoined = engine::StaticState::Join("GameMenu_Controller", [] { GameMenu_Controller::ResetStatics(); });
}  // namespace
