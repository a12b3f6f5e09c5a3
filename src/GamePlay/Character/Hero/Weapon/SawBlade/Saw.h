#pragma once
// One saw of the saw blades talent. It cuts exactly as an axe does (its hit
// once per entry, a hit effect sized to the target, "saw_hit", a push away
// from the hero); at level 6 it takes its stronger look at 1.2 times its size.
#include "GamePlay/Character/Hero/Weapon/Axe/Axe.h"

class Saw : public Axe {
 public:
  engine::GameObject* normalObj = nullptr;  // template
  engine::GameObject* superObj = nullptr;   // template: level 6

  void SetState(bool super);
};
