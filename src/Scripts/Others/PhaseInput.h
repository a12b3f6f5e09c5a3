#pragma once
// "A touch began this frame", with the first mouse button standing in where
// there is no touch support.
class PhaseInput {
 public:
  static bool IsTouchDown();
};
