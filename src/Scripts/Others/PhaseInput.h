#pragma once
// "A touch began this frame", with the first mouse button standing in where
// there is no touch support.
class PhaseInput {
 public:
  static bool IsTouchDown();
  // A UI element lies under a current touch (or, without touch support, the mouse).
  static bool IsPointerOverObject();
};
