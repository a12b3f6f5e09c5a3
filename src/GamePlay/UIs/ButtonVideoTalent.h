#pragma once
// An extra talent pick for a rewarded video, up to 10 per stage; hidden in
// normal stages 1 and 2.
#include <engine/scene/Component.h>
#include <engine/ui/Label.h>

class ButtonVideoTalent : public engine::Component {
 public:
  engine::ui::Label* countText = nullptr;
  int max = 10;
  int count = 0;

  void WatchVideo();
  void Claim();
  void Setup();

 public:  // hooks
  void OnStart() override;
};
