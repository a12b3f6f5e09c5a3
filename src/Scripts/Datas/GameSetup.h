#pragma once
// What the stage scene plays next. Written by the menu (and the start screen)
// before it loads "GamePlay"; kept in memory across scene changes and never
// saved.
#include "Scripts/Datas/DroneID.h"
#include "Scripts/Datas/GameLevel.h"
#include "Scripts/Datas/GameMode.h"
#include "Scripts/Datas/HeroID.h"

class GameSetup {
 public:
  static inline int stageSelected = 1;
  static inline GameLevel gameLevel = GameLevel::normal;
  static inline GameMode gameMode = GameMode::normal;
  // The hostages of a very hard stage.
  static inline int maxRescuedVeryHardMode = 6;
  // The hero of a hero trial (mode tryHero).
  static inline HeroID heroTry = HeroID::none;

  // The trial hero in mode tryHero, else the saved hero.
  static HeroID heroSelected();
  // Called as a stage starts: a saved hero that the player does not own (a
  // hand-edited or restored save) gives way to the default hero, saved, with
  // a log line. A hero trial plays its hero unowned.
  static void KeepOwnedHero();
  static DroneID droneSelected();
  // A normal tournament run rescues hostages.
  static bool rescuedHostageActivate();
  // A very hard normal stage has hostages when the remote key
  // type_very_hard_mode is 2.
  static bool rescuedHostageActivateVeryHardMode();

  // The values of a fresh start (tests).
  static void Reset();
};
