#pragma once
// Everything one stage run counts: in-stage experience and level, banked
// experience, gold, kills, revivals, hostages rescued, the stage clock, the
// talents gained and the diamonds lying on the map. Members are static and
// work on the stage scene's instance; changes raise plain notifications, and
// only AddTalent and ReloadTalents use the event bus (TalentChanged).
// Without a run (no instance in the scene) every getter reads an empty run:
// zero counters, a zero clock, no talents, no diamonds; every change then is
// a fault and throws std::logic_error.
#include <map>
#include <string>
#include <vector>

#include <engine/core/Event.h>
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/scene/Singleton.h>

#include "Scripts/Datas/TalentID.h"
#include "Scripts/Others/TimeSpan.h"
#include "Scripts/SavePrefs/Variables/CodeInt.h"

class GamePlay_Data : public engine::SceneSingleton<GamePlay_Data> {
 public:

  engine::Event<> onExpChanged;
  engine::Event<> onLevelChanged;
  engine::Event<> onTimeChanged;
  engine::Event<> onGoldChanged;
  engine::Event<> onCountEnemiesKilledChanged;
  engine::Event<> countRescuedTournamentChanged;

  // Experience needed to leave level L.
  static int GetExpForLevel(int level);

  static int Exp();
  // Levels up as often as the thresholds allow (see the .cpp).
  static void Exp(int value);
  static int ExpSave();
  static void ExpSave(int value);
  static int Level();
  static void Level(int value);
  static TimeSpan TimeGame();
  static void TimeGame(TimeSpan value);
  static int Gold();
  static void Gold(int value);
  static int CountEnemiesKilled();
  static void CountEnemiesKilled(int value);
  static int CountReborn();
  static void CountReborn(int value);
  static int CountRescuedTournament();
  static void CountRescuedTournament(int value);

  static void AddTalent(TalentID talentID);
  static int GetLevelTalent(TalentID talentID);
  static const std::map<TalentID, int>& GetTalents();
  // The owned talents in the order they were first gained.
  static const std::vector<TalentID>& GetTalentOrder();
  // Posts TalentChanged once per gained talent, in the order first gained.
  static void ReloadTalents();

  static void AddDiamond(const std::string& type);
  static void RemoveDiamond(const std::string& type);
  static int GetCountDiamond(const std::string& type);

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  // The run being changed; throws without one.
  static GamePlay_Data& Live();
  engine::Routine IETimer();


  CodeInt exp;
  CodeInt expSave;
  CodeInt level;
  int minute = 0;
  TimeSpan timeGame;
  CodeInt gold;
  CodeInt countEnemies;
  CodeInt countReborn;
  CodeInt countRescuedTournament;
  std::map<TalentID, int> talentIDs;
  std::vector<TalentID> talentOrder_;
  std::map<std::string, int, std::less<>> diamonds;
};
