#include "Scripts/Datas/QuestValue.h"

#include "Scripts/SavePrefs/SavePrefs.h"

std::int32_t QuestValue::countCompleteAll() { return SavePrefs::GetInt("CountCompleteAllQuest", 0); }
void QuestValue::countCompleteAll(std::int32_t value) { SavePrefs::SetInt("CountCompleteAllQuest", value); }

std::int32_t QuestValue::countEarnCrystalQuest() { return SavePrefs::GetInt("CountEarnCrystalQuest", 0); }
void QuestValue::countEarnCrystalQuest(std::int32_t value) { SavePrefs::SetInt("CountEarnCrystalQuest", value); }

std::int32_t QuestValue::countUseCrystal() { return SavePrefs::GetInt("CountUseCrystalQuest", 0); }
void QuestValue::countUseCrystal(std::int32_t value) { SavePrefs::SetInt("CountUseCrystalQuest", value); }

std::int32_t QuestValue::countEarnNewStar() { return SavePrefs::GetInt("CountEarnNewStarQuest", 0); }
void QuestValue::countEarnNewStar(std::int32_t value) { SavePrefs::SetInt("CountEarnNewStarQuest", value); }

std::int32_t QuestValue::countKillEnemies() { return SavePrefs::GetInt("CountKillEnemiesQuest", 0); }
void QuestValue::countKillEnemies(std::int32_t value) { SavePrefs::SetInt("CountKillEnemiesQuest", value); }

std::int32_t QuestValue::countStageWin() { return SavePrefs::GetInt("CountStageWinQuest", 0); }
void QuestValue::countStageWin(std::int32_t value) { SavePrefs::SetInt("CountStageWinQuest", value); }

std::int32_t QuestValue::countWinContinuousStage() { return SavePrefs::GetInt("CountWinContinuousStageQuest", 0); }
void QuestValue::countWinContinuousStage(std::int32_t value) { SavePrefs::SetInt("CountWinContinuousStageQuest", value); }

std::int32_t QuestValue::countLogin() { return SavePrefs::GetInt("CountLoginQuest", 1); }
void QuestValue::countLogin(std::int32_t value) { SavePrefs::SetInt("CountLoginQuest", value); }

std::int32_t QuestValue::countUseItem() { return SavePrefs::GetInt("CountUseItemQuest", 0); }
void QuestValue::countUseItem(std::int32_t value) { SavePrefs::SetInt("CountUseItemQuest", value); }
