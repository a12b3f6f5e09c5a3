#pragma once
// Templates of the enemies ("Enemy_" + kind), the bosses ("Boss_" + name),
// the pickups ("Item_" + kind), the breakable crate ("ItemBox"), the talent
// box ("TalentSpinBox"), the boss bullet ("Bullet_Boss") and their effects.
// Call before the content registry loads; calling again is harmless.
namespace templates {

void RegisterEnemyTemplates();

}  // namespace templates
