#pragma once
// The sliding strip of support item buttons: out at start, in and out by its
// handle; at the start of the stage button i is bound to item record i.
#include <vector>

#include <engine/scene/Component.h>

namespace engine {
class Animator;
}
class SupportItemTableElement;

class SupportItemTable : public engine::Component {
 public:
  engine::Animator* anim = nullptr;
  bool show = true;

  void ShowItem(bool value);
  void Swap();
  void Setup();
  const std::vector<SupportItemTableElement*>& elements() const { return elements_; }

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;

 private:
  std::vector<SupportItemTableElement*> elements_;
};
