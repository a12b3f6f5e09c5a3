#pragma once
// One row of the drones page: the drone's icon and level (none for the
// coming-soon placeholder), with markers for the chosen and locked drones.
// It redraws on every change of a drone's unlock, level or choice.
#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Label.h>

#include "GameMenu/UIs/EventRefresh.h"
#include "GameMenu/UIs/INotice.h"

class DroneDatabase;

class DroneInventoryItem : public engine::Component, public INotice {
 public:
  engine::ui::Image* icon = nullptr;
  engine::ui::Label* levelText = nullptr;
  engine::Ref<engine::GameObject> selectedObj, lockObj;
  const DroneDatabase* database = nullptr;

  void Setup(const DroneDatabase* drone);
  // Opens "BoardDroneInfomation" with the drone; the placeholder says it is coming.
  void Select();
  bool NoticeActivate() override { return false; }

 protected:
  void OnStart() override;

 private:
  EventRefresh events_;
};
