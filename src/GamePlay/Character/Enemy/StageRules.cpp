/*
 * Stateless arithmetic and comparisons on the mode and stage passed in. Damage factors use stage -
 * 1, so stage 1 gives the plain value.
 */
#include "GamePlay/Character/Enemy/StageRules.h"

// Stage 3 gives (1 + 2 * 0.5) * 1500 = 3000.
float StageRules::BombDamage(int stage) { return (1.0f + static_cast<float>(stage - 1) * 0.5f) * 1500.0f; }

// Stage 6 gives 5 * 0.2 + 1 = 2, twice the damage.
float StageRules::BubbleDamageFactor(int stage) { return static_cast<float>(stage - 1) * 0.2f + 1.0f; }

float StageRules::PoisonDamageFactor(int stage) { return BubbleDamageFactor(stage); }

bool StageRules::CameraZooms(int stage) { return stage >= 8; }

bool StageRules::ShowsDroneHint(int stage) { return stage >= 2; }

bool StageRules::DropsDiamondsByTable(GameMode mode, int stage) { return mode == GameMode::normal && stage < 16; }

bool StageRules::ShowsTalentVideo(GameMode mode, int stage) { return mode != GameMode::normal || stage > 2; }

bool StageRules::RerollsByAdvert(GameMode mode, int stage) { return mode != GameMode::normal || stage > 1; }

bool StageRules::OffersTalent(int stageRequire, GameMode mode, int stage) {
  return mode != GameMode::normal || stageRequire <= stage;
}

int StageRules::MagneticBias(GameMode mode, int stage) {
  // Leaves only stages 1 to 3 for the next line, so its last branch means stage 3.
  if (mode != GameMode::normal || stage < 1 || stage > 3) return 0;
  return stage == 1 ? 50 : stage == 2 ? 30 : 10;
}

bool StageRules::DefeatSuggestsUpgrade(int stage) { return stage >= 5; }
