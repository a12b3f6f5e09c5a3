/*
 * Decides at start whether the object stays active, by a static rule that works on plain
 * arguments. Stage 1 is refused in normal mode only.
 */
#include "GamePlay/UIs/SupportItemActivate.h"

#include <engine/scene/GameObject.h>

#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/RemoteConfigID.h"
#include "Scripts/Others/RemoteConfigClient.h"

bool SupportItemActivate::Present(bool enabledItem, int stage, GameMode mode) {
  return enabledItem && (stage >= 2 || mode != GameMode::normal);
}

void SupportItemActivate::OnStart() {
  gameObject()->SetActive(Present(RemoteConfigClient::GetBool(RemoteConfigID::enabled_item), GameSetup::stageSelected,
                                  GameSetup::gameMode));
}
