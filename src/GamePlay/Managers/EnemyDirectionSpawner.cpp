/*
 * Sends one formation of enemies across the view at a set time. SetTimeSpawn arms it, the clock
 * listener added in OnStart checks the time, and the first match starts a routine that warns,
 * waits and spawns. The spawner's children serve as the formation's layout, giving each enemy its
 * offset and heading.
 */
#include "GamePlay/Managers/EnemyDirectionSpawner.h"

#include <engine/render/Camera.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Camera/CameraManager.h"
#include "GamePlay/Camera/PositionChanger.h"
#include "GamePlay/Character/Enemy/Enemy_Motor_Direction.h"
#include "GamePlay/Character/ObjectInit.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Managers/WarningManager.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void EnemyDirectionSpawner::SetTimeSpawn(float time) {
  timeSpawn = time;
  spawned = false;
}

void EnemyDirectionSpawner::OnStart() {
  cameraView = CameraManager::GetCamera("main");
  if (GamePlay_Data* data = GamePlay_Data::Instance())
    listener_ = data->onTimeChanged.Add([this] { OnTimeChanged(); });
}

void EnemyDirectionSpawner::OnDestroy() {
  // The listener captures this object, so it must be gone before the object is.
  if (GamePlay_Data* data = GamePlay_Data::Instance(); data && listener_) data->onTimeChanged.Remove(listener_);
  listener_ = 0;
}

void EnemyDirectionSpawner::OnTimeChanged() {
  // The comparison is strict: armed for 60, it holds still at 60 seconds and fires at the first
  // notification beyond.
  if (spawned || GamePlay_Data::TimeGame().TotalSeconds() <= static_cast<double>(timeSpawn)) return;
  // Set before the routine starts, since further notifications arrive during its 3 s wait and
  // would start it again.
  spawned = true;
  StartRoutine(IESpawn());
}

engine::Routine EnemyDirectionSpawner::IESpawn() {
  ShowWarning();
  co_await engine::Wait::Seconds(3.0f);
  HideWarning();
  Spawn();
}

void EnemyDirectionSpawner::ShowWarning() {
  WarningManager* warnings = WarningManager::Instance();
  if (!warnings || !cameraView) return;
  const engine::Vector3 up = transform()->up();
  const engine::Vector3 pos =
      PositionChanger::Change(transform()->position(), "main", "ui") + cameraView->transform()->position() - up * 20.0f;
  warningObj = warnings->CallWaring(pos);
}

void EnemyDirectionSpawner::HideWarning() {
  if (engine::GameObject* w = warningObj.get()) w->SetActive(false);
}

void EnemyDirectionSpawner::Spawn() {
  if (!cameraView) return;
  const engine::Vector3 cam = cameraView->transform()->position();
  const engine::Vector3 self = transform()->position();
  engine::Transform& root = *transform();
  for (int i = 0; i < root.childCount(); ++i) {
    engine::Transform* child = root.GetChild(i);
    const engine::Vector3 up = child->up();
    // The camera is read after the wait, so the formation meets the view where it is now. With the
    // camera at (3, 0), up (1, 0) and an offset of (0, 2), the enemy starts at (-17, 2).
    engine::Vector3 at = cam - up * 20.0f + (child->position() - self);
    at.z = 0.0f;
    engine::GameObject* o = PoolingManager::GetObjectPooled(enemySource, at);
    if (!o) continue;
    if (auto* init = o->GetComponent<ObjectInit>()) init->InitObject();
    if (auto* motor = o->GetComponent<Enemy_Motor_Direction>()) motor->SetDirection({up.x, up.y});
  }
}
