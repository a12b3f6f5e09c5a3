#pragma once
// The menu scene's tab bar; null in scenes without one. Tab 0 is the shop,
// 1 the heroes, 2 home (the stage map).
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>

class Menu : public engine::Component {
 public:
  static Menu* Instance() { return instance_.get(); }
  int tabSelected = 2;

  bool IsOpenTab(int tabIndex) const { return tabSelected == tabIndex; }

 protected:
  void OnCreate() override { instance_ = this; }
  void OnDestroy() override {
    if (instance_.get() == this) instance_.reset();
  }

 private:
  static inline engine::Ref<Menu> instance_;
};
