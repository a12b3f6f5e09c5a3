#pragma once
// Cameras by id ("main" for the world, "ui" for the interface), found through
// the engine's camera registry, which outlives scenes. Each camera carries one
// of these; a second live camera registering an id already held is an error.
#include <map>
#include <string>
#include <string_view>

#include <engine/scene/Component.h>
#include <engine/scene/Object.h>

namespace engine {
class Camera;
}

class CameraManager : public engine::Component {
 public:
  std::string id = "main";

  // The camera registered under `id`; null, with an error in the log, when none is.
  static engine::Camera* GetCamera(std::string_view id);

 public:  // hooks
  void OnCreate() override;
  void OnDestroy() override;

 private:
  static inline std::map<std::string, engine::Ref<CameraManager>, std::less<>> dic;
};
