/*
 * Scales itself to Range, then a routine does one area hit and deactivates the object, 2.2 s in
 * all.
 */
#include "GamePlay/Weapons/HellBurn.h"

#include <engine/scene/GameObject.h>

void HellBurn::Fire() {
  transform()->localScale({Range, Range, Range});
  StartRoutine(IEFire());
}

engine::Routine HellBurn::IEFire() {
  co_await engine::Wait::Seconds(0.2f);
  AreaHit();
  co_await engine::Wait::Seconds(2.0f);
  gameObject()->SetActive(false);
}
