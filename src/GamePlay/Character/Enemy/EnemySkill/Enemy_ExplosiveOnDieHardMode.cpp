/*
 * Decides whether the death blast is subscribed at all: the remote switch, the mode and the level
 * must all agree.
 */
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_ExplosiveOnDieHardMode.h"

#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Others/RemoteConfigClient.h"

bool Enemy_ExplosiveOnDieHardMode::Active() {
  return RemoteConfigClient::GetNumber(RemoteConfigID::type_very_hard_mode) == 1.0 &&
         GameSetup::gameMode == GameMode::normal && GameSetup::gameLevel == GameLevel::veryhard;
}
