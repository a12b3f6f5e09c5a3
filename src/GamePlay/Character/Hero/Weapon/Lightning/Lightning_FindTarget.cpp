/*
 * Narrows the base finder's choice to targets whose position lies inside the main camera's
 * rectangle, worked out afresh at each test.
 */
#include "GamePlay/Character/Hero/Weapon/Lightning/Lightning_FindTarget.h"

#include <engine/render/Camera.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Camera/CameraManager.h"

void Lightning_FindTarget::OnStart() { camView = CameraManager::GetCamera("main"); }

bool Lightning_FindTarget::AcceptTarget(const engine::GameObject& target) const {
  return Base_FindTarget::AcceptTarget(target) && IsInScreen(target.transform().position());
}

bool Lightning_FindTarget::IsInScreen(engine::Vector3 pos) const {
  // No camera, no view: nothing is on screen.
  if (!camView || camView->pixelHeight() <= 0) return false;
  const engine::Vector3 c = camView->transform()->position();
  const float h = camView->orthographicSize;
  // h is half the view's height and w half its width: a size of 5 at 1920 by 1080 pixels gives w
  // of about 8.89.
  const float w = h * static_cast<float>(camView->pixelWidth()) / static_cast<float>(camView->pixelHeight());
  return c.x - w < pos.x && pos.x < c.x + w && c.y - h < pos.y && pos.y < c.y + h;
}
