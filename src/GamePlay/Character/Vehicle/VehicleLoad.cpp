/*
 * Shows a charge as the filled share of a bar and the seconds left, counting a max of zero or less
 * as full.
 */
#include "GamePlay/Character/Vehicle/VehicleLoad.h"

#include <engine/render/TextRenderer.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/UIs/LoaderBar.h"
#include "Scripts/Others/GameExtension.h"

void VehicleLoad::SetProgress(float current, float max) {
  if (loader) loader->fillAmount(max > 0.0f ? current / max : 1.0f);
  if (loadText) loadText->text = GameExtension::ToFixed(max - current, 1);
}

void VehicleLoad::Activate(bool value) { gameObject()->SetActive(value); }
