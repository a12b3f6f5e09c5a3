#pragma once
// The vehicles ("Vehicle_MachineGun", "Vehicle_FreezeGun", "Vehicle_Lightning",
// "Vehicle_Burn", "Vehicle_Shield", "Vehicle_Heal") and the heal flash "Heal".
// Register them after the shots and areas they fire.
#include <engine/math/Vector2.h>
#include <engine/scene/GameObject.h>

namespace templates {

void RegisterVehicleTemplates();
// The stage's vehicle spawner with its points, on a map of that size.
void AddVehicleSpawner(engine::GameObject& map, engine::Vector2 size);

}  // namespace templates
