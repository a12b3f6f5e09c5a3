#pragma once
// Places the stage's formation spawners at the first frame: for every group
// of the normal-stage spawn table of the selected stage (whatever the game
// mode), each of its templates at the template's own place, armed with the
// group's clock time.
#include <engine/scene/Component.h>

class EnemySpawner : public engine::Component {
 public:  // hooks
  void OnStart() override;
};
