/*
 * Answers stateless questions about the current input and what lies under it. Where touch is
 * supported only touches count, otherwise the mouse does. The hit tests go through the UI system
 * and answer false when there is none.
 */
#include "Scripts/Others/PhaseInput.h"

#include <engine/input/Input.h>
#include <engine/scene/Engine.h>
#include <engine/scene/GameObject.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/UiSystem.h>

#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BoardUIs/IBoard.h"
#include "Scripts/BoardUIs/Popup_UIs.h"

bool PhaseInput::IsTouchDown() {
  if (engine::Input::touchSupported()) return engine::Input::AnyTouchBegan();
  return engine::Input::GetMouseButtonDown(0);
}

bool PhaseInput::IsPointerOverObject() {
  auto* ui = engine::Engine::Current().GetSystem<engine::ui::UiSystem>();
  if (!ui) return false;
  if (engine::Input::touchSupported()) {
    // One touch over the interface is enough, whichever finger it is.
    for (int i = 0; i < engine::Input::touchCount(); ++i)
      if (ui->events().IsOverUI(engine::Input::GetTouch(i).position)) return true;
    return false;
  }
  return ui->events().IsOverUI(engine::Input::mousePosition());
}

bool PhaseInput::IsOverOpenBoard(engine::Vector2 screen) {
  auto* ui = engine::Engine::Current().GetSystem<engine::ui::UiSystem>();
  if (!ui) return false;
  const Board_UIs* boards = Board_UIs::Instance();
  const Popup_UIs* popups = Popup_UIs::Instance();
  // With no board or popup open the answer is known, which saves the raycast and the walks up the
  // hierarchy.
  if (!(boards && boards->IsBoardOpening()) && !Popup_UIs::IsPopupOpening()) return false;
  // Any element hit there, not only the topmost (an overlay may lie above it).
  for (const engine::ui::RaycastHit& hit : ui->events().RaycastAll(screen)) {
    // The hit graphic is usually a part deep inside a board, so the walk climbs its parents until
    // it meets an open board or a popup.
    for (engine::Transform* t = hit.graphic ? hit.graphic->transform() : nullptr; t; t = t->parent()) {
      if (boards && boards->IsBoardOpening(t->gameObject())) {
        const IBoard* board = t->gameObject()->GetComponent<IBoard>();
        const bool backdrop = t == hit.graphic->transform();
        // Only a hit on the board's own root graphic can let the stick through; a hit on a child
        // of it still belongs to the board. The break ends this hit's climb, and the remaining
        // hits are still tested.
        if (backdrop && board && board->LetsStickThrough()) break;
        return true;
      }
      // A popup is recognised as a direct child of the popup set's object.
      const engine::Transform* parent = t->parent();
      if (popups && parent && parent->gameObject() == popups->gameObject()) return true;
    }
  }
  return false;
}
