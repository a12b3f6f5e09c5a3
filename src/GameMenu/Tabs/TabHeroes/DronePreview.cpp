/*
 * Reads the current choice from GameDatas on each Setup, so the event needs to carry no drone.
 */
#include "GameMenu/Tabs/TabHeroes/DronePreview.h"

#include <engine/scene/GameObject.h>

#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/ResourcesData.h"

void DronePreview::OnStart() {
  Setup();
  events_.Listen({EventID::DroneUsedChanged}, [this] { Setup(); });
}

void DronePreview::Setup() {
  const DroneID chosen = GameDatas::droneSelected();
  const DroneDatabase* drone = chosen == DroneID::none ? nullptr : ResourcesData::GetDroneDatabase(chosen);
  if (preview) {
    // Visibility follows the choice, not the lookup: a chosen drone missing from the registry
    // leaves the picture on with its earlier sprite, under the name "Drone".
    preview->gameObject()->SetActive(chosen != DroneID::none);
    if (drone) {
      preview->sprite(drone->icon);
      preview->SetNativeSize();
    }
  }
  if (nameText) nameText->text(drone ? drone->droneName : std::string("Drone"));
}
