/*
 * Switches a saw between its two looks; the scale is set outright, so repeated calls don't add up.
 */
#include "GamePlay/Character/Hero/Weapon/SawBlade/Saw.h"

#include <engine/scene/GameObject.h>

void Saw::SetState(bool super) {
  if (superObj) superObj->SetActive(super);
  if (normalObj) normalObj->SetActive(!super);
  const float s = super ? 1.2f : 1.0f;
  transform()->localScale({s, s, s});
}
