#pragma once
// Deactivates its object after a delay of game time. A new SetOff restarts the
// delay; deactivating the object (by any means) stops it.
#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>

class ObjectActivate : public engine::Component {
 public:
  void SetOff(float time);

 private:
  engine::RoutineHandle delay_;
};
