#pragma once
// Marks the hero's spot and 2 s later summons there one of `sources` other
// than the one it summoned last; it can summon again once that one is gone.
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Enemy/IBossAction.h"

class Boss_BossSpawner : public engine::Component, public IBossAction {
 public:
  std::vector<const engine::Template*> sources;
  const engine::Template* hintObj = nullptr;  // the summoning mark
  engine::Ref<engine::GameObject> spawner;    // the summoned object while it lives
  const engine::Template* source = nullptr;   // the template summoned last

  bool CanAction() override { return !spawner.get(); }
  float Action() override;
  void Clean(engine::GameObject* target);
  // The templates it may summon next: `sources` without the first entry equal to `last`.
  static void Candidates(const std::vector<const engine::Template*>& sources, const engine::Template* last,
                         std::vector<const engine::Template*>& out);

 private:
  engine::Routine IEAction();
  std::vector<const engine::Template*> candidates_;
};
