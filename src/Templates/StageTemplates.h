#pragma once
// Templates of the stage: the nine heroes ("Hero_" + name), the eight drones
// ("Drone_" + name), the maps of every stage ("Map_Stage" + n) and the hero's
// slow effect ("HeroSlowdown"). Call
// before the content registry loads; calling again is harmless.
namespace templates {

void RegisterStageTemplates();
void RegisterHeroTemplates();
void RegisterMapTemplates();

}  // namespace templates
