/*
 * Passes the selection to the animator; a button without one ignores it.
 */
#include "GameMenu/Menu/MenuUIItem.h"

void MenuUIItem::OnCreate() { anim = GetComponent<engine::Animator>(); }

void MenuUIItem::Activate(bool value) {
  if (anim) anim->SetBool("activate", value);
}
