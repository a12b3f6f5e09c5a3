#pragma once
// A full-screen board under the scene's Board_UIs. OnBegin runs each time it
// becomes the shown (top) board, OnClose each time it stops being the top.
class IBoard {
 public:
  virtual ~IBoard() = default;
  virtual void OnClose() = 0;
  virtual void OnBegin() = 0;
  // A board whose clear backdrop lets a touch on it take the joystick behind.
  virtual bool LetsStickThrough() const { return false; }
};
