#pragma once
// The eight drones ("Drone_" + name, as their records name them) and Zagg's
// shell ("ZaggBoom"). A drone carries its data, its finder, its follow, its
// attack and its skill (two skills with a finder of their own), a turning
// body and its looks; it takes no hits. Register after the shots, the areas
// and the talent weapons (the drones fire those) and before the content
// registry loads; calling again is harmless.
namespace templates {

void RegisterDroneTemplates();

}  // namespace templates
