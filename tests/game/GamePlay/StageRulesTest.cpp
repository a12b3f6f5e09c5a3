// The stage's named rules: each at the edges where it turns, in every mode it
// looks at, and read from the run's set-up when no stage is given.
#include "GamePlay/Character/Enemy/StageRules.h"

#include <gtest/gtest.h>

#include "Scripts/Datas/GameSetup.h"

namespace {

// Checks the stage rules against tables of stage numbers, game modes and expected values. The last
// test leaves the arguments out and sets the static GameSetup instead, which it has to reset
// itself because these tests have no fixture to do it.
TEST(StageRules, DamageGrowsWithTheStage) {
  const struct {
    int stage;
    float bomb, bubble;
  } cases[] = {{1, 1500.0f, 1.0f}, {2, 2250.0f, 1.2f}, {5, 4500.0f, 1.8f}, {11, 9000.0f, 3.0f}};
  // The rows fit 750 * (stage + 1) for the bomb and 1 + 0.2 * (stage - 1) for the bubble: stage 5
  // gives 4500 and 1.8.
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(StageRules::BombDamage(c.stage), c.bomb) << c.stage;
    EXPECT_FLOAT_EQ(StageRules::BubbleDamageFactor(c.stage), c.bubble) << c.stage;
  }
}

TEST(StageRules, FeaturesOpenAtTheirStage) {
  const struct {
    GameMode mode;
    int stage;
    bool zoom, droneHint, diamondTable, video, reroll, upgrade;
    int magnetic;
  } cases[] = {
      {GameMode::normal, 1, false, false, true, false, false, false, 50},
      {GameMode::normal, 2, false, true, true, false, true, false, 30},
      {GameMode::normal, 3, false, true, true, true, true, false, 10},
      {GameMode::normal, 4, false, true, true, true, true, false, 0},
      {GameMode::normal, 5, false, true, true, true, true, true, 0},
      {GameMode::normal, 8, true, true, true, true, true, true, 0},
      {GameMode::normal, 15, true, true, true, true, true, true, 0},
      {GameMode::normal, 16, true, true, false, true, true, true, 0},
      {GameMode::tryHero, 1, false, false, false, true, true, false, 0},
  };
  // In normal mode the stage number decides. The tryHero row shows at stage 1 what the mode
  // overrides: video and reroll are already open, while the diamond table and the magnetic bias
  // are off.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    EXPECT_EQ(StageRules::CameraZooms(c.stage), c.zoom);
    EXPECT_EQ(StageRules::ShowsDroneHint(c.stage), c.droneHint);
    EXPECT_EQ(StageRules::DropsDiamondsByTable(c.mode, c.stage), c.diamondTable);
    EXPECT_EQ(StageRules::ShowsTalentVideo(c.mode, c.stage), c.video);
    EXPECT_EQ(StageRules::RerollsByAdvert(c.mode, c.stage), c.reroll);
    EXPECT_EQ(StageRules::DefeatSuggestsUpgrade(c.stage), c.upgrade);
    EXPECT_EQ(StageRules::MagneticBias(c.mode, c.stage), c.magnetic);
  }
}

// The first number is held against the stage, and equal is enough: 3 passes at stage 3, 4 does
// not. In tryHero mode even 9 passes at stage 1.
TEST(StageRules, TalentsWaitForTheirStageInNormalModeOnly) {
  EXPECT_TRUE(StageRules::OffersTalent(3, GameMode::normal, 3));
  EXPECT_FALSE(StageRules::OffersTalent(4, GameMode::normal, 3));
  EXPECT_TRUE(StageRules::OffersTalent(9, GameMode::tryHero, 1));
}

TEST(StageRules, WithoutArgumentsTheRunsSetUpDecides) {
  GameSetup::Reset();
  GameSetup::stageSelected = 8;
  GameSetup::gameMode = GameMode::normal;
  EXPECT_TRUE(StageRules::CameraZooms());
  // 750 * (8 + 1), so the missing argument was filled from stageSelected.
  EXPECT_FLOAT_EQ(StageRules::BombDamage(), 6750.0f);
  EXPECT_FALSE(StageRules::OffersTalent(9));
  GameSetup::stageSelected = 1;
  EXPECT_FALSE(StageRules::CameraZooms());
  EXPECT_EQ(StageRules::MagneticBias(), 50);
  GameSetup::Reset();
}

}  // namespace
