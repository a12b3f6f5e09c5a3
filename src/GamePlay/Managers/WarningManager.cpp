/*
 * Measures the interface camera's view once at the start, then clamps each requested position to
 * that box before placing a pooled marker there. The caller gets the marker back, or null when the
 * pool gives none.
 */
#include "GamePlay/Managers/WarningManager.h"

#include <algorithm>

#include <engine/render/Camera.h>
#include <engine/render/Screen.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Camera/CameraManager.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void WarningManager::OnStart() {
  camView = CameraManager::GetCamera("ui");
  if (!camView) return;
  const float h = camView->orthographicSize;
  // Half the width is half the height times the aspect: size 10 on a 1080 by 1920 screen gives
  // 5.625. The floor of 1 keeps a zero height from dividing.
  const float w = h * static_cast<float>(engine::Screen::width()) / static_cast<float>(std::max(engine::Screen::height(), 1));
  bounds = {camView->transform()->position(), {w, h, 0.0f}};
  extents = {2.0f, 2.0f};
}

engine::GameObject* WarningManager::CallWaring(engine::Vector3 pos) {
  engine::GameObject* marker = PoolingManager::GetObjectPooled(warningSource, parent);
  if (!marker) return nullptr;
  const engine::Vector3 c = bounds.center;
  const engine::Vector3 e = bounds.extents;
  // A view narrower than the margins pins the marker to the centre line.
  auto clamp = [](float v, float lo, float hi) { return lo <= hi ? std::clamp(v, lo, hi) : (lo + hi) * 0.5f; };
  // With centre 0, half-width 5.625 and margin 2, an x of 5 becomes 3.625.
  pos.x = clamp(pos.x, c.x - e.x + extents.x, c.x + e.x - extents.x);
  pos.y = clamp(pos.y, c.y - e.y + extents.y, c.y + e.y - extents.y);
  marker->transform().position(pos);
  engine::Vector3 local = marker->transform().localPosition();
  local.z = 0.0f;
  marker->transform().localPosition(local);
  return marker;
}
