/*
 * Changes scenes in two steps: LoadScene stores the name and starts the closing animation, and the
 * animation's "Load" event later calls Load, which asks the engine for the stored scene. Nothing
 * loads unless that event arrives.
 */
#include "Scripts/Loading/LoadingManager.h"

#include <engine/core/Log.h>
#include <engine/core/Time.h>
#include <engine/scene/Engine.h>
#include <engine/scene/GameObject.h>

#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Others/AudioManager.h"

namespace {
constexpr const char* kMenuScene = "GameMenu";
}  // namespace

void LoadingManager::OnCreate() { SceneSingleton::OnCreate(); }

void LoadingManager::OnDestroy() {
  SceneSingleton::OnDestroy();
}

void LoadingManager::OnStart() {
  if (tipText) tipText->text(tip);
}

void LoadingManager::LoadScene(std::string_view name) {
  LoadingManager* overlay = Instance();
  if (!overlay) {
    engine::Log::Error("no loading overlay in this scene; cannot load " + std::string(name));
    return;
  }
  tip.clear();
  if (overlay->tipText) overlay->tipText->text(tip);
  // Directly: the factors of TimeGame stay as they are until the old scene unloads.
  engine::Time::timeScale(1.0f);
  // Stored before the animation starts, because Load reads it when the event comes.
  overlay->sceneName = std::string(name);
  overlay->gameObject()->SetActive(true);
  if (overlay->anim) overlay->anim->Play("Close", 0.0f);
  AudioManager::PlaySoundStatic("door_close");
  AudioManager::PlayMusicStatic(static_cast<const AudioPackClip*>(nullptr));
}

void LoadingManager::Reload() {
  const std::string current = sceneCurrent();
  // The mode is set before the load begins, so the menu comes up again in normal mode.
  if (current == kMenuScene) GameSetup::gameMode = GameMode::normal;
  LoadScene(current);
}

void LoadingManager::Load() {
  // No scene has been asked for yet, so the event changes nothing.
  if (sceneName.empty()) return;
  engine::Engine::Current().LoadScene(sceneName);
}

// Empty when there is no engine or no active scene.
std::string LoadingManager::sceneCurrent() {
  if (!engine::Engine::HasCurrent() || !engine::Engine::Current().ActiveScene()) return {};
  return engine::Engine::Current().ActiveSceneName();
}

bool LoadingManager::OnAnimationEvent(std::string_view name, const engine::AnimationEventArg&) {
  // False leaves other events unhandled.
  if (name != "Load") return false;
  Load();
  return true;
}
