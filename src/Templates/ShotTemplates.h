#pragma once
// Templates of the shared shots, beams and strikes, each named after its
// component ("Bullet", "BulletFreeze", "BulletAOE", "BulletCurve",
// "BulletBouncing", "Boomerang", "Bumerang", "FireBall", "MatrixBullet",
// "BubbleAttacker", "Laser", "LaserReflection", "LightningStrike",
// "PointerLightning", "Line", "PointerConnect", "Slash") and their hit effects
// ("Explosive_Shot", "Explosive_Freeze", "Explosive_Area", "Explosive_Bubble").
// The hero side's shots fly on the "Bullet" layer and stop at walls; the
// enemy side's on "EnemyShot", the fire ball and the cube, which both sides
// use, on "ImmunityEnemy". Call before the content registry loads;
// calling again is harmless.
#include <engine/scene/Template.h>

namespace templates {

void RegisterShotTemplates();
// A pooled effect showing `sprite` that fades out over `length` game seconds
// and goes back to the pool.
const engine::Template* RegisterFadeEffect(const char* name, const char* sprite, float length);

}  // namespace templates
