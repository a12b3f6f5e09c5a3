/*
 * Registers each camera component under its id and gives the sibling engine camera the same id,
 * which is what GetCamera searches by.
 */
#include "GamePlay/Camera/CameraManager.h"

#include <engine/core/Log.h>
#include <engine/render/Camera.h>
#include <engine/scene/GameObject.h>

void CameraManager::OnCreate() {
  auto it = dic.find(id);
  // An entry whose component has died reads as null and may be taken over.
  if (it != dic.end() && it->second && it->second.get() != this) {
    engine::Log::Error("CameraManager: the camera id \"" + id + "\" is already registered");
    return;
  }
  dic[id] = this;
  if (auto* cam = GetComponent<engine::Camera>(); cam && cam->id() != id) cam->id(id);
}

void CameraManager::OnDestroy() {
  auto it = dic.find(id);
  // A refused duplicate shares the id but must not erase the holder's entry.
  if (it != dic.end() && it->second.get() == this) dic.erase(it);
}

engine::Camera* CameraManager::GetCamera(std::string_view id) {
  engine::Camera* cam = engine::Camera::Find(id);
  if (!cam) engine::Log::Error("CameraManager: no camera \"" + std::string(id) + "\"");
  return cam;
}
