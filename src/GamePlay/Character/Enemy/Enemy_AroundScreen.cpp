/*
 * Compares the enemy's distance from the main camera each frame and moves it closer when it is too
 * far off.
 */
#include "GamePlay/Character/Enemy/Enemy_AroundScreen.h"

#include <cmath>

#include <engine/core/Random.h>
#include <engine/math/Mathf.h>
#include <engine/render/Camera.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Camera/CameraManager.h"

void Enemy_AroundScreen::OnStart() {
  if (engine::Camera* cam = CameraManager::GetCamera("main")) cameraView = &cam->gameObject()->transform();
  if (cameraView) cameraStart_ = cameraView->position();
}

void Enemy_AroundScreen::OnUpdate() {
  if (!cameraView) return;
  const engine::Vector3 cam = cameraView->position();
  // Nothing until the camera has moved once.
  if (!moved_) {
    // Any difference in x or y counts. Once seen, moved_ stays set, so a camera that returns to
    // its start does not switch the check off again.
    if (cameraStart_.x == cam.x && cameraStart_.y == cam.y) return;
    moved_ = true;
  }
  const engine::Vector3 pos = transform()->position();
  if (engine::Vector2::Distance(engine::Vector2(pos), engine::Vector2(cam)) <= 20.0f) return;
  const float a = static_cast<float>(engine::Random::Range(0, 360)) * engine::Mathf::Deg2Rad;
  // At 90 degrees the enemy lands at (cam.x, cam.y + 14), well inside the 20-unit limit, so it is
  // not moved again at once.
  transform()->position({cam.x + 14.0f * std::cos(a), cam.y + 14.0f * std::sin(a), 0.0f});
}
