#pragma once
// Templates of the stage's formations and their warning: "EnemySpawner_Line"
// (a row of seven runners coming up from below the view),
// "EnemySpawner_Circle" (a ring of ten coming in from the left) and
// "Warning_Formation" (the blinking edge marker on the interface layer).
// Call after the enemy templates (the runner is one); calling again is
// harmless.
namespace templates {

void RegisterSpawnerTemplates();

}  // namespace templates
