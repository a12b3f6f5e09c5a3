#pragma once
// One boss attack. Action starts it and answers the seconds the brain waits
// before it chooses again.
class IBossAction {
 public:
  virtual ~IBossAction() = default;
  virtual bool CanAction() = 0;
  virtual float Action() = 0;
};
