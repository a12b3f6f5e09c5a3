#pragma once
// A team companion's fall: it goes off with an explosion and a pooled
// reborner brings it back later.
#include <engine/scene/Component.h>

namespace engine {
class Template;
}
class ObjectInit;

class HeroAuto_Destroyed : public engine::Component {
 public:
  const engine::Template* rebornerSource = nullptr;   // template: a HeroAutoReborner
  const engine::Template* explosiveSource = nullptr;  // template
  ObjectInit* init = nullptr;

  void OnKnockedDown();

 public:  // hooks
  void OnCreate() override;
};
