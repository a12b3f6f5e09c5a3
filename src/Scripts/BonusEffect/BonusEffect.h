#pragma once
// The burst of reward sprites ("seeds"): Show launches `countSeed` seeds, one
// per frame, from around the start, each along its own curve to the target.
// Seeds come from the scene's pool (the "Seed" template) and return to it when
// they land; without a pool the effect keeps and reuses its own. Real time
// throughout, so a burst runs while a stage is paused.
#include <functional>
#include <vector>

#include <engine/render/Sprite.h>
#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>
#include <engine/scene/Template.h>

#include "Scripts/BonusEffect/EffectMove.h"

namespace BE {

class BonusEffect : public engine::Component {
 public:
  // A closed range for uniform draws.
  struct DualValue {
    float value1 = 0.0f;
    float value2 = 0.0f;
    float Random() const;
  };

  static constexpr int kSeedSortingOrder = 6;
  // The seed template: a sprite renderer and an EffectMove, on the layer "UI".
  static const engine::Template* SeedTemplate();

  float radius = 1.0f;
  int countSeed = 50;
  DualValue speedSeed{1.0f, 2.0f};
  DualValue size{0.3f, 0.5f};
  // The arrival action of the last Show; each seed keeps the one it was launched with.
  std::function<void()> onEnd;
  // Every seed this effect has launched, each once.
  std::vector<EffectMove*> listSeed;
  // The parent of all seeds: the effect's own object.
  engine::GameObject* allSeed = nullptr;

  void Show(engine::Transform* start, engine::Transform* target, const engine::Sprite* icon,
            std::function<void()> callBack);

 protected:
  void OnCreate() override;

 private:
  engine::Routine Burst(engine::Ref<engine::GameObject> start, engine::Ref<engine::GameObject> target,
                        const engine::Sprite* icon);
  EffectMove* TakeSeed();
};

}  // namespace BE
