/*
 * Scatters pooled diamonds once at the start. Each axis is drawn separately, filling a square
 * whose corners lie about 7.07 from the origin.
 */
#include "GamePlay/Managers/DiamondSpawner.h"

#include <engine/core/Random.h>

#include "Scripts/ObjectPooling/PoolingManager.h"

void DiamondSpawner::OnStart() {
  for (int i = 0; i < 10; ++i) {
    const float x = engine::Random::Range(-5.0f, 5.0f);
    const float y = engine::Random::Range(-5.0f, 5.0f);
    PoolingManager::GetObjectPooled(diamondSource, engine::Vector3{x, y, 0.0f});
  }
}
