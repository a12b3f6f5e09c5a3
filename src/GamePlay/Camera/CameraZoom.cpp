/*
 * Eases the camera's orthographic size toward a goal that grows with the stage clock; creation
 * records the starting size and the late step moves on from there.
 */
#include "GamePlay/Camera/CameraZoom.h"

#include <engine/scene/GameObject.h>
#include <engine/core/Time.h>
#include <engine/math/Mathf.h>
#include <engine/render/Camera.h>

#include "GamePlay/Character/Enemy/StageRules.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Managers/StageWave.h"
#include "Scripts/Datas/GameSetup.h"

void CameraZoom::OnCreate() {
  if (!cameraView) cameraView = GetComponent<engine::Camera>();
  if (cameraView) sizeRoot = cameraView->orthographicSize;
  sizeMax = 1.2f * sizeRoot;
  enabled(StageRules::CameraZooms());
}

void CameraZoom::OnLateUpdate() {
  if (!cameraView || !GamePlay_Data::Instance()) return;
  const float clock = static_cast<float>(GamePlay_Data::TimeGame().TotalSeconds());
  // With sizeRoot 5 the goal runs from 5 to 6, and the clamp holds it at 6 once the clock passes
  // waveDuration().
  const float goal = sizeRoot + engine::Mathf::Clamp01(clock / StageWave::waveDuration()) * (sizeMax - sizeRoot);
  cameraView->orthographicSize =
      engine::Mathf::MoveTowards(cameraView->orthographicSize, goal, engine::Time::deltaTime());
}
