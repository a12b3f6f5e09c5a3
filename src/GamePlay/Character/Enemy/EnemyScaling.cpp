/*
 * Computes enemy health and damage as products of factors chosen by mode, stage, wave and
 * difficulty. The functions keep no state of their own; the arena branches read the rank from
 * ArenaSetup.
 */
#include "GamePlay/Character/Enemy/EnemyScaling.h"

#include <algorithm>

#include "Scripts/Arena/ArenaSetup.h"

float EnemyScaling::DifficultyFactor(GameLevel level) {
  switch (level) {
    case GameLevel::hard: return 1.2f;
    case GameLevel::veryhard: return 1.3f;
    default: return 1.0f;
  }
}

float EnemyScaling::SkillDifficultyFactor(GameLevel level) {
  switch (level) {
    case GameLevel::hard: return 1.2f;
    case GameLevel::veryhard: return 1.5f;
    default: return 1.0f;
  }
}

float EnemyScaling::SkillDamage(float damage, int stage, GameLevel level) {
  const float byStage = static_cast<float>(stage - 1) * 0.2f + 1.0f;
  return damage * byStage * SkillDifficultyFactor(level);
}

float EnemyScaling::StageFactor(int stage) {
  const float s = static_cast<float>(stage);
  // Flat up to stage 10, then a separate line per range: stage 11 gives 1.28, stage 16 gives 2.16
  // and stage 27 gives 3.65.
  if (stage <= 10) return 1.1f;
  if (stage <= 15) return (s - 10.0f) * 0.08f + 1.2f;
  if (stage <= 26) return (s - 15.0f) * 0.16f + 2.0f;
  return (s - 26.0f) * 0.05f + 3.6f;
}

float EnemyScaling::WaveFactor(int stage, int wave) {
  const float w = static_cast<float>(wave);
  // Both lines give 0.7 at wave 1 and part afterwards: wave 2 gives 1.9 up to stage 7 and 2.45
  // above it.
  if (stage <= 7) return 1.2f * (w - 1.0f) + 0.7f;
  return 1.75f * w + -1.05f;
}

float EnemyScaling::ScaleHealth(float maxHp, GameMode mode, int stage, int wave, GameLevel level, bool& changed) {
  changed = true;
  switch (mode) {
    case GameMode::normal:
      // 100 health at stage 6, wave 2, hard becomes 100 x 1.2 x 1.1 x 1.9 = 250.8.
      maxHp = maxHp * DifficultyFactor(level);
      if (stage > 5) maxHp = maxHp * StageFactor(stage);
      maxHp = WaveFactor(stage, wave) * maxHp;
      return maxHp;
    case GameMode::arena:
      // Rank 1 leaves the bare wave number; each further rank adds 2, so wave 1 at rank 3 gives 5.
      return maxHp * static_cast<float>(wave + 2 * ArenaRank() - 2);
    case GameMode::tournament:
      // The formula would be negative at wave 2 (-2), hence the fixed 2 for early waves; wave 3
      // gives 3 and wave 4 gives 8.
      return maxHp * (wave <= 2 ? 2.0f : static_cast<float>(5 * wave - 12));
    default:
      changed = false;
      return maxHp;
  }
}

float EnemyScaling::ContactDamage(float damage, float ratioDamageWithStage, GameMode mode, int stage, int wave,
                                  GameLevel level, bool& changed) {
  changed = true;
  switch (mode) {
    case GameMode::normal: {
      float a = ratioDamageWithStage * static_cast<float>(stage - 1) + 1.0f;
      a = damage * a;
      a = a * DifficultyFactor(level);
      // The stage counts twice: 100 damage with a ratio of 0.1 at stage 5 becomes 140, then 0.5 x
      // 140 = 70 on normal difficulty.
      return (static_cast<float>(stage) * 0.1f) * a;
    }
    case GameMode::arena:
      return damage * static_cast<float>(wave) * static_cast<float>(ArenaRank());
    case GameMode::tournament:
      return damage * static_cast<float>(wave) * 2.0f;
    default:
      changed = false;
      // The 0 is no damage value; callers must check changed before using the result.
      return 0.0f;
  }
}

int EnemyScaling::ArenaRank() { return std::max<int>(ArenaSetup::rankMin, ArenaSetup::rankCurrent); }
