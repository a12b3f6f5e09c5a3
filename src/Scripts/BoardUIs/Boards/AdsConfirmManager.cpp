#include "Scripts/BoardUIs/Boards/AdsConfirmManager.h"

#include <engine/scene/GameObject.h>

bool AdsConfirmManager::Confirm(std::function<void()> callback) {
  AdsConfirmManager* m = Instance();
  if (!m || !m->popup) return false;
  m->popup->gameObject()->SetActive(true);
  m->popup->callback = std::move(callback);
  return true;
}
