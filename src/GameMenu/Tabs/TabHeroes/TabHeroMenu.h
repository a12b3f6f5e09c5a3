#pragma once
// The sub-pages of the heroes page: page 0 the heroes, page 1 the equipment,
// page 2 the drones; one shown at a time, page 0 from the start.
#include <vector>

#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>
#include <engine/scene/Singleton.h>

class HeroMenuButtonTab;

class TabHeroMenu : public engine::SceneSingleton<TabHeroMenu> {
 public:
  std::vector<engine::Ref<engine::GameObject>> tabs;
  std::vector<engine::Ref<HeroMenuButtonTab>> buttons;  // one per page, same order

  void SelectTab(int index);
  engine::GameObject* GetTab(int index) const;
  engine::GameObject* tabSelected() const { return tabSelected_.get(); }

 protected:
  void OnCreate() override;

 private:
  engine::Ref<engine::GameObject> tabSelected_;
};
