#pragma once
// How enemies grow with the game mode, the stage, the wave and the
// difficulty. All of it in single precision, in the order the factors are
// applied, so that results such as 5.544 or 3.65 come out as the designers
// tuned them.
#include "Scripts/Datas/GameLevel.h"
#include "Scripts/Datas/GameMode.h"

class EnemyScaling {
 public:
  // Health and contact damage by difficulty: 1, 1.2, 1.3.
  static float DifficultyFactor(GameLevel level);
  // Damage of enemy abilities by difficulty: 1, 1.2, 1.5.
  static float SkillDifficultyFactor(GameLevel level);
  // Ability damage: damage x ((stage - 1) x 0.2 + 1) x the ability difficulty factor,
  // the same in every mode (1000 gives 1000 at stage 1 normal, 4200 at stage 10 very hard).
  static float SkillDamage(float damage, int stage, GameLevel level);
  // Stage 6 and above (stages 1 to 5 have none: the caller skips it).
  static float StageFactor(int stage);
  static float WaveFactor(int stage, int wave);
  // maxHp after the mode's scaling; `changed` tells whether the mode scales at all.
  static float ScaleHealth(float healthy, GameMode mode, int stage, int wave, GameLevel level, bool& changed);
  // Contact damage; `changed` is false in the modes that leave it as it was.
  static float ContactDamage(float damage, float ratioDamageWithStage, GameMode mode, int stage, int wave,
                             GameLevel level, bool& changed);

  // The arena rank of the player's room, as the Arena board showed it last
  // (1 before it showed one).
  static int ArenaRank();
};
