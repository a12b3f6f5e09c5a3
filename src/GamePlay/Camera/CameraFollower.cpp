/*
 * Moves the camera's node toward the hero each frame, keeping the view within the map. The bounds
 * are read once in OnStart, and following waits until `activate` is set by the first input. The
 * goal is the hero's position clamped to the bounds, and each frame covers part of the way there.
 */
#include "GamePlay/Camera/CameraFollower.h"

#include <engine/core/Time.h>
#include <engine/input/Input.h>
#include <engine/math/Mathf.h>
#include <engine/render/Camera.h>
#include <engine/render/Screen.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "GamePlay/Maps/Map.h"
#include "Scripts/Others/PhaseInput.h"

void CameraFollower::OnCreate() { camView = GetComponentInChildren<engine::Camera>(); }

void CameraFollower::OnStart() {
  if (Map* map = Map::Instance()) bounds = map->bounds();
}

engine::GameObject* CameraFollower::player() const {
  GamePlay_LoadCharacter* loader = GamePlay_LoadCharacter::Instance();
  return loader ? loader->hero() : nullptr;
}

void CameraFollower::OnUpdate() {
  if (!activate) {
    // On the desktop a steering key counts as the first touch.
    if (PhaseInput::IsTouchDown() || engine::Input::KeyboardAxis().sqrMagnitude() > 0.0f) activate = true;
    // The frame that sees the first input only sets the flag; movement begins on the next update.
    return;
  }
  engine::GameObject* hero = player();
  if (!hero || !camView) return;
  // Half the view's height; times the aspect ratio `w` it gives half the width.
  const float h = camView->orthographicSize;
  const float w = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  const engine::Vector3 p = hero->transform().position();
  const engine::Vector3 self = transform()->position();
  // The limits keep the view's edges, not just its centre, inside the map: centre 0, extent 10, h
  // 4 and w 0.5 let x run from -8 to 8.
  const float minX = bounds.center.x - bounds.extents.x + h * w;
  const float maxX = bounds.center.x + bounds.extents.x - h * w;
  const float minY = bounds.center.y - bounds.extents.y + h;
  const float maxY = bounds.center.y + bounds.extents.y - h;
  const engine::Vector3 goal{engine::Mathf::Clamp(p.x, minX, maxX), engine::Mathf::Clamp(p.y, minY, maxY), self.z};
  // At 0.02 s per frame this covers a tenth of the remaining distance; the clamp stops a frame
  // longer than 0.2 s from overshooting.
  const float f = engine::Mathf::Clamp01(5.0f * engine::Time::deltaTime());
  transform()->position(self + (goal - self) * f);
}
