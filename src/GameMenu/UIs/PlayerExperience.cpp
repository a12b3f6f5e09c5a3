/*
 * Shows the player's level, name and progress, each only if its widget is set.
 */
#include "GameMenu/UIs/PlayerExperience.h"

#include <string>

#include "Scripts/Datas/GameDatas.h"

void PlayerExperience::OnStart() {
  Setup();
  events_.Listen({EventID::PlayerChanged}, [this] { Setup(); });
}

void PlayerExperience::Setup() {
  const std::int32_t level = GameDatas::playerLevel();
  if (levelText) levelText->text(std::to_string(level));
  if (expBar) {
    // At level 4 the need is that of level 5, so 30 experience of 120 fills 0.25 of the bar. A
    // need of 0 gives an empty bar instead of a division by zero.
    const float need = static_cast<float>(GameDatas::GetPlayerExpForLevel(engine::SatAdd(level, 1)));
    expBar->fillAmount(need > 0.0f ? static_cast<float>(GameDatas::playerExp()) / need : 0.0f);
  }
  if (playerNameText) playerNameText->text(GameDatas::playerName());
}
