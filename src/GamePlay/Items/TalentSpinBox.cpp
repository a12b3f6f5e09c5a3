#include "GamePlay/Items/TalentSpinBox.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Managers/GamePlay_Controller.h"

void TalentSpinBox::TakeDamage(Damager&) { Pick(); }

void TalentSpinBox::Pick() {
  if (!gameObject()->activeInHierarchy()) return;
  if (auto* controller = GamePlay_Controller::Instance()) controller->OpenAndReturnBoard("BoardTalentSpin");
  gameObject()->SetActive(false);
}
