#pragma once
// Restarted with its object: ObjectInit::InitObject calls it on the object and
// its active descendants every time the actor (re)starts.
class IObjectInit {
 public:
  virtual ~IObjectInit() = default;
  virtual void OnObjectInited() = 0;
};
