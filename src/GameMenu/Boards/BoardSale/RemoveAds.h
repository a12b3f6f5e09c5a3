#pragma once
// The remove-ads offer: its buy button until remove-ads is owned, then the
// owned mark. Every such widget switches when it is bought.
#include <string>

#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>

#include "GameMenu/UIs/EventRefresh.h"

class RemoveAds : public engine::Component {
 public:
  engine::Ref<engine::GameObject> buttonBuy;
  engine::Ref<engine::GameObject> ownObj;
  std::string productID = "remove_ads";

  void Setup();
  void Buy();
  static void Claim();

 protected:
  void OnStart() override;

 private:
  EventRefresh events_;
};
