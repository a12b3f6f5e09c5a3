/*
 * Goes through screen space: the first camera projects the point to the screen and the second
 * turns that screen point back into a world position.
 */
#include "GamePlay/Camera/PositionChanger.h"

#include <engine/render/Camera.h>

#include "GamePlay/Camera/CameraManager.h"

engine::Vector3 PositionChanger::Change(engine::Vector3 position, std::string_view camFrom, std::string_view camTo) {
  engine::Camera* from = CameraManager::GetCamera(camFrom);
  engine::Camera* to = CameraManager::GetCamera(camTo);
  if (!from || !to) return position;
  return to->ScreenToWorldPoint(from->WorldToScreenPoint(position));
}
