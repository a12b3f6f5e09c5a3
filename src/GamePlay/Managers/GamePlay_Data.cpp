/*
 * Holds the counters of one stage run and tells listeners when they change. OnStart puts the
 * starting values through the public setters and then starts a one-second timer that drives the
 * clock. Setters reach the scene's instance through Live(), store the value first and notify
 * afterwards, so a listener reads the new number. Exp and Level are linked: a large experience
 * value can raise the level several times in one call. Talents are kept twice, as levels in a map
 * and as an order of first gain in a vector.
 */
#include "GamePlay/Managers/GamePlay_Data.h"

#include <cmath>
#include <stdexcept>

#include <engine/core/Log.h>

#include "GamePlay/Managers/StageWave.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Others/EventDispatcher.h"
#include "Scripts/Others/GameAnalytics.h"

GamePlay_Data& GamePlay_Data::Live() {
  GamePlay_Data* d = Instance();
  if (!d) throw std::logic_error("GamePlay_Data: no stage run data in this scene");
  return *d;
}

void GamePlay_Data::OnCreate() { SceneSingleton::OnCreate(); }

void GamePlay_Data::OnDestroy() {
  SceneSingleton::OnDestroy();
}

// Going through the setters notifies listeners already bound, so they receive the starting values.
// The banked experience and the revival count are not touched here.
void GamePlay_Data::OnStart() {
  Level(1);
  Exp(0);
  Gold(0);
  CountEnemiesKilled(0);
  CountRescuedTournament(0);
  StartRoutine(IETimer());
}

engine::Routine GamePlay_Data::IETimer() {
  TimeGame(TimeSpan::Zero());
  for (;;) {
    co_await engine::Wait::Seconds(1.0f);
    // The clock stands still in a boss fight, but still ticks its listeners.
    TimeGame(StageWave::bossAction() ? timeGame : timeGame + TimeSpan::FromSeconds(1.0));
  }
}

// Level 1 needs 100, level 2 needs 200 (2^1.2 is about 2.29, cut to 2) and level 10 needs 1500.
// From 61 on the base is multiplied by the levels above 60, so level 62 needs 14100 * 2 = 28200.
int GamePlay_Data::GetExpForLevel(int level) {
  // The integer part of L^1.2, in single precision, times 100.
  const float power = std::pow(static_cast<float>(level), 1.2f);
  const int base = static_cast<int>(power) * 100;
  if (level < 60) return base;
  // With a threshold of zero, any positive experience passes level 60 at once.
  if (level == 60) return 0;
  return base * (level - 60);
}

int GamePlay_Data::Exp() { return Instance() ? static_cast<int>(Instance()->exp) : 0; }

// A carry passes as many levels as it fills; the bar shows full at each one
// passed, the level is raised once at the end, and the rest is stored without
// a notification (listeners keep the full bar until the next change).
void GamePlay_Data::Exp(int value) {
  GamePlay_Data& d = Live();
  const int startLevel = d.level;
  int need = GetExpForLevel(startLevel);
  // Exactly filling the threshold does not level up: 100 at level 1 stays level 1 with a full bar,
  // and only a larger value goes on.
  if (need >= value) {
    d.exp = value;
    d.onExpChanged.Invoke();
    return;
  }
  int gained = 0;
  // Exp(350) at level 1 takes off 100, then 200 for level 2, and stops at level 3, which needs
  // 300, with 50 left.
  while (value > need) {
    d.exp = need;
    d.onExpChanged.Invoke();
    value -= need;
    ++gained;
    need = GetExpForLevel(startLevel + gained);
  }
  Level(startLevel + gained);
  d.exp = value;
}

int GamePlay_Data::ExpSave() { return Instance() ? static_cast<int>(Instance()->expSave) : 0; }
void GamePlay_Data::ExpSave(int value) { Live().expSave = value; }

int GamePlay_Data::Level() { return Instance() ? static_cast<int>(Instance()->level) : 0; }
void GamePlay_Data::Level(int value) {
  GamePlay_Data& d = Live();
  d.level = value;
  d.onLevelChanged.Invoke();
}

TimeSpan GamePlay_Data::TimeGame() { return Instance() ? Instance()->timeGame : TimeSpan::Zero(); }
void GamePlay_Data::TimeGame(TimeSpan value) {
  GamePlay_Data& d = Live();
  d.timeGame = value;
  d.onTimeChanged.Invoke();
  if (GameSetup::gameMode != GameMode::normal) return;
  // The minute counter starts at 0, so the first call with a zero clock already logs minute 1, and
  // reaching 1:00 logs minute 2. Each call advances it by one step at most, so a repeated time, as
  // in a boss fight, logs nothing twice.
  if (value.TotalMinutes() >= static_cast<double>(d.minute)) {
    ++d.minute;
    GameAnalytics::LogEventPlayGame(GameSetup::stageSelected, d.minute);
  }
}

int GamePlay_Data::Gold() { return Instance() ? static_cast<int>(Instance()->gold) : 0; }
void GamePlay_Data::Gold(int value) {
  GamePlay_Data& d = Live();
  d.gold = value;
  d.onGoldChanged.Invoke();
}

int GamePlay_Data::CountEnemiesKilled() { return Instance() ? static_cast<int>(Instance()->countEnemies) : 0; }
void GamePlay_Data::CountEnemiesKilled(int value) {
  GamePlay_Data& d = Live();
  d.countEnemies = value;
  d.onCountEnemiesKilledChanged.Invoke();
}

int GamePlay_Data::CountReborn() { return Instance() ? static_cast<int>(Instance()->countReborn) : 0; }
void GamePlay_Data::CountReborn(int value) { Live().countReborn = value; }

int GamePlay_Data::CountRescuedTournament() {
  return Instance() ? static_cast<int>(Instance()->countRescuedTournament) : 0;
}
void GamePlay_Data::CountRescuedTournament(int value) {
  GamePlay_Data& d = Live();
  d.countRescuedTournament = value;
  d.countRescuedTournamentChanged.Invoke();
}

void GamePlay_Data::AddTalent(TalentID talentID) {
  GamePlay_Data& d = Live();
  const TalentDatabase* record = ResourcesData::GetTalentDatabase(talentID);
  if (!record) {
    engine::Log::Error("GamePlay_Data.AddTalent: no talent record for " + EnumName(kTalentIDNames, talentID));
    return;
  }
  // A consumed talent leaves no level and no place in the order, but its event is still posted
  // below, so listeners can react to it once.
  if (!record->consume) {
    auto [it, added] = d.talentIDs.try_emplace(talentID, 0);
    if (added) d.talentOrder_.push_back(talentID);
    ++it->second;
  }
  EventDispatcher::PostEvent(EventID::TalentChanged, talentID);
}

int GamePlay_Data::GetLevelTalent(TalentID talentID) {
  const auto& talents = GetTalents();
  auto it = talents.find(talentID);
  return it == talents.end() ? 0 : it->second;
}

const std::map<TalentID, int>& GamePlay_Data::GetTalents() {
  static const std::map<TalentID, int> kNone;
  return Instance() ? Instance()->talentIDs : kNone;
}

const std::vector<TalentID>& GamePlay_Data::GetTalentOrder() {
  static const std::vector<TalentID> kNone;
  return Instance() ? Instance()->talentOrder_ : kNone;
}

void GamePlay_Data::ReloadTalents() {
  // A copy: a listener may add a talent while the posts run.
  const std::vector<TalentID> order = Live().talentOrder_;
  for (TalentID id : order) EventDispatcher::PostEvent(EventID::TalentChanged, id);
}

void GamePlay_Data::AddDiamond(const std::string& type) { ++Live().diamonds[type]; }

void GamePlay_Data::RemoveDiamond(const std::string& type) {
  // find rather than operator[] keeps a type that was never added from gaining an entry here.
  auto& diamonds = Live().diamonds;
  if (auto it = diamonds.find(type); it != diamonds.end()) --it->second;
}

int GamePlay_Data::GetCountDiamond(const std::string& type) {
  if (!Instance()) return 0;
  const auto& diamonds = Instance()->diamonds;
  auto it = diamonds.find(type);
  return it == diamonds.end() ? 0 : it->second;
}
