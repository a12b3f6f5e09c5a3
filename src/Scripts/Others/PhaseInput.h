#pragma once
// "A touch began this frame", with the first mouse button standing in where
// there is no touch support.
#include <engine/math/Vector2.h>

class PhaseInput {
 public:
  static bool IsTouchDown();
  // A UI element lies under a current touch (or, without touch support, the mouse).
  static bool IsPointerOverObject();
  // The UI element under this screen point belongs to an open board or popup
  // (the scene's board stack or popup set): such a touch is theirs.
  static bool IsOverOpenBoard(engine::Vector2 screen);
};
