#pragma once
// The scene's busy overlay, shown while an online step waits for its answer.
#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>

class GameLayout : public engine::Component {
 public:
  static GameLayout* Instance() { return instance_.get(); }
  engine::GameObject* process = nullptr;

  static void ShowProcess(bool value) {
    if (GameLayout* g = Instance(); g && g->process) g->process->SetActive(value);
  }

 protected:
  void OnCreate() override { instance_ = this; }
  void OnDestroy() override {
    if (instance_.get() == this) instance_.reset();
  }

 private:
  static inline engine::Ref<GameLayout> instance_;
};
