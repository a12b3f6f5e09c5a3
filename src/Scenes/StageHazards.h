#pragma once
// The stage's spawners and hazards besides the wave director: the formation
// spawners with their edge warnings, the hard stages' poison pools and the
// very hard stages' bubbles and the hostage runs' hostages (each decides at
// its first frame whether this run has it).
namespace scenes {

void SetupHazards();

}  // namespace scenes
