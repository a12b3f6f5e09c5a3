#pragma once
// The heroes page's list: one cell per hero of the registry, in registry
// order, made once when the list starts.
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/scene/Template.h>

class HeroInventoryItem;

class HeroInventory : public engine::Component {
 public:
  const engine::Template* heroInventoryItemSource = nullptr;
  engine::Transform* heroInventoryItemParent = nullptr;

  void GenerateHeroList();
  const std::vector<engine::Ref<HeroInventoryItem>>& items() const { return items_; }

 protected:
  void OnStart() override { GenerateHeroList(); }

 private:
  std::vector<engine::Ref<HeroInventoryItem>> items_;
};
