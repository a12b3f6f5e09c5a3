// The vehicles page: one row per vehicle kind, in a list that scrolls.
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>

#include "GameMenu/Tabs/TabVehicles/TabVehicles.h"
#include "Scenes/MenuBuild.h"
#include "Scenes/MenuCollection.h"
#include "Scenes/SceneUi.h"

namespace scenes {

void BuildVehiclesPage(engine::GameObject* page) {
  auto* tab = page->AddComponent<TabVehicles>();
  auto* area = MakeStretched("Vehicles", &page->transform());
  area->offsetMin({12, 12});
  area->offsetMax({-12, -12});
  tab->vehicleStruct.source = engine::Templates::Find("VehicleItem");
  tab->vehicleStruct.parent = MakeScrollGrid("List", area->transform(), {600, 190}, 12);
}

}  // namespace scenes
