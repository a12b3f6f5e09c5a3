/*
 * Walks the player from the map tab to a stage's node and on to Play. PlayStage starts the routine
 * and returns its handle, and NodeButton finds the object to point at for the given stage.
 */
#include "GameMenu/Tutorial/GameMenu_Tutorial_StageHandle.h"

#include <engine/ui/Selectable.h>

#include "GameMenu/Menu/Menu.h"
#include "GameMenu/Tabs/TabHome/SelectStage.h"
#include "GameMenu/Tabs/TabHome/StageItem.h"
#include "Scripts/BoardUIs/Board_UIs.h"

namespace {
// The map node's own button (the node's tap area).
engine::GameObject* NodeButton(int stage) {
  // The map, the stage's item and its button may each be missing; all three cases give null, which
  // the caller tests once.
  SelectStage* map = SelectStage::Instance();
  StageItem* node = map ? map->GetStageItem(stage) : nullptr;
  if (!node) return nullptr;
  auto* button = node->GetComponentInChildren<engine::ui::Button>(true);
  return button ? button->gameObject() : nullptr;
}
}  // namespace

engine::RoutineHandle GameMenu_Tutorial_StageHandle::PlayStage(int stage) { return StartRoutine(IEPlayStage(stage)); }

engine::Routine GameMenu_Tutorial_StageHandle::IEPlayStage(int stage) {
  // The node is found before the first hint, so a stage without one ends the walk before it starts
  // and not halfway.
  engine::Ref<engine::GameObject> node = NodeButton(stage);
  // A walk with a button missing would hold every other button for ever.
  if (!buttonMap.get() || !node.get() || !buttonPlay.get()) co_return;
  co_await HintButton(buttonMap.get(), [] { return Menu::Instance() && Menu::Instance()->IsOpenTab(2); });
  co_await HintButton(node.get(),
                      [] { return Board_UIs::Instance() && Board_UIs::Instance()->IsBoardOpening("BoardSelectLevel"); });
  // The condition never holds, so the hint is not ended from here.
  co_await HintButton(buttonPlay.get(), [] { return false; });
}
