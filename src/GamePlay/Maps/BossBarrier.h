#pragma once
// The fence shown around the hero during a boss fight, always placed wholly
// inside the map.
#include <engine/math/Vector2.h>
#include <engine/math/Vector3.h>
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/scene/Singleton.h>

#include "GamePlay/Maps/BossBarrierData.h"
#include "GamePlay/Maps/Bounds.h"

class BarrierSettings;

class BossBarrier : public engine::SceneSingleton<BossBarrier> {
 public:
  engine::Ref<engine::GameObject> barrier;  // scene data: the fence
  engine::Vector2 extents;
  Bounds bounds;
  BarrierSettings* settings = nullptr;

  // Shows or hides the fence, moves `pos` inside the map and the fence there.
  void ActiveBarrier(bool value, engine::Vector3& pos);
  engine::Vector3 GetPosInBound(engine::Vector3 pos) const;
  BossBarrierData data() const;

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
};
