/*
 * Keeps a limited number of bubbles coming during very hard normal stages. OnStart finds the main
 * camera and starts the endless spawn routine, which takes bubbles from the pool. The routine
 * reads the limit from the list that AddBubble and RemoveBubble maintain, so that list must match
 * the living bubbles.
 */
#include "GamePlay/Managers/BubbleSpawner.h"

#include <algorithm>
#include <cmath>

#include <engine/core/Random.h>
#include <engine/math/Mathf.h>
#include <engine/render/Camera.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Camera/CameraManager.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void BubbleSpawner::OnCreate() {
  SceneSingleton::OnCreate();
  bubbles.reserve(kMaxBubbles + 1);
}

void BubbleSpawner::OnStart() {
  engine::Camera* cam = CameraManager::GetCamera("main");
  screen = cam ? cam->transform() : nullptr;
  if (GameSetup::gameMode == GameMode::normal && GameSetup::gameLevel == GameLevel::veryhard) StartRoutine(IESpawn());
}

void BubbleSpawner::AddBubble(BubbleAttacker* bubble) {
  // A bubble added twice is listed once; a duplicate would survive one removal and hold a slot for
  // good.
  if (std::find(bubbles.begin(), bubbles.end(), bubble) == bubbles.end()) bubbles.push_back(bubble);
}

void BubbleSpawner::RemoveBubble(BubbleAttacker* bubble) {
  if (auto it = std::find(bubbles.begin(), bubbles.end(), bubble); it != bubbles.end()) bubbles.erase(it);
}

engine::Routine BubbleSpawner::IESpawn() {
  for (;;) {
    co_await engine::Wait::Seconds(engine::Random::Range(timeSpawns.x, timeSpawns.y));
    // The delay runs first and the wait for a free slot after it, so once the delay is over a
    // freed slot is filled without a new delay.
    co_await engine::Wait::Until([this] { return bubbles.size() < kMaxBubbles; });
    if (!screen) continue;
    const engine::Vector3 c = screen->position();
    // An angle of 90 degrees puts the bubble at (c.x, c.y + 10).
    const float a = engine::Random::Range(0.0f, 360.0f) * engine::Mathf::Deg2Rad;
    PoolingManager::GetObjectPooled(bubbleSource, engine::Vector3{c.x + 10.0f * std::cos(a), c.y + 10.0f * std::sin(a), 0.0f});
  }
}
