#pragma once
// The tutorial's focus on one element: every other button stops reacting
// without turning grey, and a lifted element draws above the tutorial overlay.
#include <engine/scene/GameObject.h>
#include <engine/ui/Selectable.h>

class UIActivateTutorial {
 public:
  static void ActiveOnly(engine::ui::Button* button);
  static void ActiveAll();
  // Gives the element its own sorting canvas (order `layer`) and raycaster, and
  // holds the enclosing scroll view still. Objects that are not UI elements
  // (no RectTransform) are left as they are.
  static void SetLayer(engine::GameObject* ui, int layer);
  static void RemoveLayer(engine::GameObject* ui);
};
