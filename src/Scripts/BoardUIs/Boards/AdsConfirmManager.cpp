/*
 * Hands both callbacks to the scene's countdown popup and shows it, or returns false and keeps
 * neither of them.
 */
#include "Scripts/BoardUIs/Boards/AdsConfirmManager.h"

#include <engine/scene/GameObject.h>

bool AdsConfirmManager::Confirm(std::function<void()> callback, std::function<void()> abandoned) {
  AdsConfirmManager* m = Instance();
  if (!m || !m->popup) return false;
  m->popup->gameObject()->SetActive(true);
  m->popup->callback = std::move(callback);
  m->popup->abandoned = std::move(abandoned);
  return true;
}
