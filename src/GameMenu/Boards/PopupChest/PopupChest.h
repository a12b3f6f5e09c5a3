#pragma once
// What the two chest popups share: the chest plays its opening, then loops
// its open idle; only when the opening has completed do the contents and the
// Continue button show. They display what the caller has already granted.
#include <string>
#include <vector>

#include <engine/anim/SkeletonPlayer.h>
#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>

#include "Scripts/BoardUIs/IPopup.h"

class PopupChest : public engine::Component, public IPopup {
 public:
  std::string stateOpen = "open";
  std::string stateIdleOpen = "idle_open";
  engine::Ref<engine::GameObject> buttonContinue;

  void InitPopup() override {}
  // The Continue button: the popup closes.
  void Continue() { gameObject()->SetActive(false); }

 protected:
  // Hears the chest's completions from now on (once per chest).
  void Listen(engine::SkeletonPlayer* chest);
  // Hides Continue and plays the opening, then the idle loop, from their start.
  void Open(engine::SkeletonPlayer* chest);
  // Shows the contents (once the opening completed).
  virtual void Reveal() = 0;

 private:
  std::vector<engine::SkeletonPlayer*> heard_;
};
