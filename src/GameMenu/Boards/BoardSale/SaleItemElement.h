#pragma once
// One support item of the item bundle: its icon and how many the bundle holds.
#include <cstdint>

#include <engine/scene/Component.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Label.h>

class ItemDatabase;

class SaleItemElement : public engine::Component {
 public:
  engine::ui::Image* icon = nullptr;
  engine::ui::Label* countText = nullptr;
  const ItemDatabase* database = nullptr;
  std::int32_t count = 0;

  // A notice with the item's description.
  void ShowInfo();

 protected:
  void OnStart() override;
};
