/*
 * Loads and saves the quest counters as integers in the preference store, one fixed key per
 * counter. Reads go through GetCount, which adds the bounds; writes go straight to the store.
 */
#include "Scripts/Datas/QuestValue.h"

#include "Scripts/SavePrefs/SavePrefs.h"

#include <limits>

namespace {
// Every counter is 0 or more.
std::int32_t GetCount(const char* key, std::int32_t valueDefault) {
  // Each counter hands over the same bounds, 0 to the largest 32-bit integer; only the default
  // differs.
  return SavePrefs::GetInt(key, valueDefault, 0, std::numeric_limits<std::int32_t>::max());
}
}  // namespace

// Getter and setter must use the same key text, else a write would never show in a later read.
std::int32_t QuestValue::countCompleteAll() { return GetCount("CountCompleteAllQuest", 0); }
void QuestValue::countCompleteAll(std::int32_t value) { SavePrefs::SetInt("CountCompleteAllQuest", value); }

std::int32_t QuestValue::countEarnCrystalQuest() { return GetCount("CountEarnCrystalQuest", 0); }
void QuestValue::countEarnCrystalQuest(std::int32_t value) { SavePrefs::SetInt("CountEarnCrystalQuest", value); }

// The stored key ends in "Quest" although the method name does not; changing it would orphan saved
// counts.
std::int32_t QuestValue::countUseCrystal() { return GetCount("CountUseCrystalQuest", 0); }
void QuestValue::countUseCrystal(std::int32_t value) { SavePrefs::SetInt("CountUseCrystalQuest", value); }

std::int32_t QuestValue::countEarnNewStar() { return GetCount("CountEarnNewStarQuest", 0); }
void QuestValue::countEarnNewStar(std::int32_t value) { SavePrefs::SetInt("CountEarnNewStarQuest", value); }

std::int32_t QuestValue::countKillEnemies() { return GetCount("CountKillEnemiesQuest", 0); }
void QuestValue::countKillEnemies(std::int32_t value) { SavePrefs::SetInt("CountKillEnemiesQuest", value); }

std::int32_t QuestValue::countStageWin() { return GetCount("CountStageWinQuest", 0); }
void QuestValue::countStageWin(std::int32_t value) { SavePrefs::SetInt("CountStageWinQuest", value); }

std::int32_t QuestValue::countWinContinuousStage() { return GetCount("CountWinContinuousStageQuest", 0); }
void QuestValue::countWinContinuousStage(std::int32_t value) { SavePrefs::SetInt("CountWinContinuousStageQuest", value); }

// The default equals QuestLoginData::countAfterReset, so an untouched counter shows 1 both before
// and after the first reset.
std::int32_t QuestValue::countLogin() { return GetCount("CountLoginQuest", 1); }
void QuestValue::countLogin(std::int32_t value) { SavePrefs::SetInt("CountLoginQuest", value); }

std::int32_t QuestValue::countUseItem() { return GetCount("CountUseItemQuest", 0); }
void QuestValue::countUseItem(std::int32_t value) { SavePrefs::SetInt("CountUseItemQuest", value); }
