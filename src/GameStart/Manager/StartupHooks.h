#pragma once
// The ten start-up hooks, registered with the engine in one place. The engine
// calls each once, after the first scene's objects exist and before their
// first-frame hooks, in no fixed order; none relies on another.
void RegisterStartupHooks();
