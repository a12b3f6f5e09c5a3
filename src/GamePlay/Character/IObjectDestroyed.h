#pragma once
// Told when its object ends through ObjectInit::DestroyObject (after the
// object has been deactivated): the place to reset timed states.
class IObjectDestroyed {
 public:
  virtual ~IObjectDestroyed() = default;
  virtual void OnObjectDestroyed() = 0;
};
