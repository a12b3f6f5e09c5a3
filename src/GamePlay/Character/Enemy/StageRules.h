#pragma once
// What the stage being played changes outside the enemies' own scaling
// (EnemyScaling): damage of the stage's hazards, which helpers and features
// open from which stage, and what the talent board offers. Each rule reads the
// run's mode and stage unless they are given.
#include "Scripts/Datas/GameMode.h"
#include "Scripts/Datas/GameSetup.h"

class StageRules {
 public:
  // A bomb pickup's blast: 1500 at stage 1, half that again for each stage after.
  static float BombDamage(int stage = GameSetup::stageSelected);
  // A bubble's hit grows by a fifth of its damage for each stage after the first.
  static float BubbleDamageFactor(int stage = GameSetup::stageSelected);
  // A poison pool's hit grows the same way: a fifth more for each stage after the first.
  static float PoisonDamageFactor(int stage = GameSetup::stageSelected);
  // The stage camera zooms out with the fight from stage 8 on.
  static bool CameraZooms(int stage = GameSetup::stageSelected);
  // The hint at the empty drone slot shows from stage 2 on.
  static bool ShowsDroneHint(int stage = GameSetup::stageSelected);
  // Killed enemies drop diamonds by their own table in normal stages below 16.
  static bool DropsDiamondsByTable(GameMode mode = GameSetup::gameMode, int stage = GameSetup::stageSelected);
  // The talent video button: every mode but normal, and normal stages after 2.
  static bool ShowsTalentVideo(GameMode mode = GameSetup::gameMode, int stage = GameSetup::stageSelected);
  // A reroll by advert without the remote switch: every mode but normal, and normal stages after 1.
  static bool RerollsByAdvert(GameMode mode = GameSetup::gameMode, int stage = GameSetup::stageSelected);
  // A talent needing `stageRequire` is offered (only normal stages hold talents back).
  static bool OffersTalent(int stageRequire, GameMode mode = GameSetup::gameMode,
                           int stage = GameSetup::stageSelected);
  // The extra weight of the magnetic talent on the board: 50, 30, 10 in normal stages 1 to 3, else 0.
  static int MagneticBias(GameMode mode = GameSetup::gameMode, int stage = GameSetup::stageSelected);
  // A defeat from stage 5 on reminds the menu to suggest upgrades.
  static bool DefeatSuggestsUpgrade(int stage = GameSetup::stageSelected);
};
