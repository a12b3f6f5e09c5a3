#pragma once
// Start scene: loads the remote configuration. At the end of the first frame
// it sets the built-in defaults of every remote key, fetches (cache age 0:
// always ask) and activates, one pending request at a time. A request that
// fails or is cancelled ends its wait like a completed one; nothing is retried
// and nothing tells the player, so readers keep the defaults.
#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>

class ConfigLoader : public engine::Component {
 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Routine IELoad();
  bool pollSelf_ = false;
};
