#pragma once
// The scene's busy overlay, shown while an online step waits for its answer.
#include <engine/scene/Component.h>
#include <engine/scene/Singleton.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>

class GameLayout : public engine::SceneSingleton<GameLayout> {
 public:
  engine::GameObject* process = nullptr;

  static void ShowProcess(bool value) {
    if (GameLayout* g = Instance(); g && g->process) g->process->SetActive(value);
  }

 protected:
  void OnCreate() override { SceneSingleton::OnCreate(); }
  void OnDestroy() override {
    SceneSingleton::OnDestroy();
  }

 private:
};
