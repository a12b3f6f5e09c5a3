#pragma once
// One support item button. A tap uses one item from the saved stock (its
// effect, then the stock minus one, then a cool-down of 0.5 game seconds); an
// empty stock opens the shop; a locked button (below its unlock stage, or
// outside normal mode) only shows when it unlocks. The stock shown follows
// QuantityItemChanged.
#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Label.h>

#include "Scripts/Datas/GameMode.h"
#include "Scripts/Others/EventListener.h"

class ItemDatabase;

class SupportItemTableElement : public engine::Component {
 public:
  engine::ui::Label* quantityText = nullptr;
  engine::ui::Image* icon = nullptr;
  engine::ui::Image* iconGray = nullptr;
  engine::ui::Image* loader = nullptr;  // cool-down fill
  engine::Ref<engine::GameObject> addObj;
  engine::Ref<engine::GameObject> lockObj;
  int stageRequire = 2;
  float timeLoad = 0.5f;
  const ItemDatabase* database = nullptr;
  bool busy = false;
  bool locked = false;

  static bool Locked(int stage, GameMode mode, int stageRequire);
  int quantity() const;
  void quantity(int value) const;
  void Setup(const ItemDatabase* record);
  void Use();
  void OnQuantityChanged(const std::any& obj);

 public:  // hooks
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Routine IELoad();
  EventListener listener_;
};
