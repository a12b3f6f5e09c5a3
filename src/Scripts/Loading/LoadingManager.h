#pragma once
// The scene's loading overlay and the one way to change scenes. Each scene
// holds one, on its overlay object; its animator has a state "Close" whose
// last frame raises the event "Load", which loads the scene asked for.
#include <string>
#include <string_view>

#include <engine/anim/AnimationEvent.h>
#include <engine/anim/Animator.h>
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/scene/Singleton.h>
#include <engine/ui/Label.h>

class LoadingManager : public engine::SceneSingleton<LoadingManager>, public engine::IAnimationEventReceiver {
 public:

  engine::Animator* anim = nullptr;
  engine::ui::Label* tipText = nullptr;
  // The tip line shown while a scene loads; LoadScene clears it.
  static inline std::string tip;
  // The scene to load when the closing animation ends.
  std::string sceneName;

  // Closes the overlay over the screen, then loads the scene. Does nothing
  // (logged) in a scene without an overlay.
  static void LoadScene(std::string_view sceneName);
  // Loads the active scene again; from the menu, in mode normal.
  static void Reload();
  // The end event of "Close".
  void Load();
  // The name of the active scene.
  static std::string sceneCurrent();

  bool OnAnimationEvent(std::string_view name, const engine::AnimationEventArg& arg) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
};
