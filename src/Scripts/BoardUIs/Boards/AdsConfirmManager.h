#pragma once
// Opens the scene's rewarded-video countdown.
#include <functional>

#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/scene/Singleton.h>

#include "Scripts/BoardUIs/Boards/PopupAdsConfirm.h"

class AdsConfirmManager : public engine::SceneSingleton<AdsConfirmManager> {
 public:
  PopupAdsConfirm* popup = nullptr;

  // Shows the countdown; `callback` runs when it reaches 0, `abandoned` when the
  // countdown ends without reaching it. False when the scene has no countdown.
  static bool Confirm(std::function<void()> callback, std::function<void()> abandoned = {});

 protected:
  void OnCreate() override { SceneSingleton::OnCreate(); }
  void OnDestroy() override {
    SceneSingleton::OnDestroy();
  }

 private:
};
