#pragma once
// Templates of the damage areas, each named after its component: "Burn" (a
// fire puddle against the enemies), "Poison" (the hard stages' poison pool, a
// Burn against the hero), "HellBurn", "Meteor", "SuperBoom", "SoundWave",
// "ImmortalCircle" and "TornadoStorm"; all but the poison and the circle aim
// at the enemies until their user says otherwise. Also the dropped turret
// "MiniGun" (landing blast, aim and fire, life), which fires "Bullet"s. Users take one from the pool, set
// its record, size and time (and, where they differ, its target layers) and
// start it; it ends by itself. Call after the shot templates (the meteor's
// fire ball is one) and before the enemies (their poison is one of these);
// calling again is harmless.
namespace templates {

void RegisterAreaTemplates();

}  // namespace templates
