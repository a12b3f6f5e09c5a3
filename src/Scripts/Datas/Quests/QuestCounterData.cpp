/*
 * Turns a shared counter into one quest's own progress by subtracting a stored baseline, which
 * each reset rewrites.
 */
#include "Scripts/Datas/Quests/QuestCounterData.h"

#include <algorithm>
#include <limits>

#include "Scripts/SavePrefs/SavePrefs.h"

std::int32_t QuestCounterData::baseline() const {
  return SavePrefs::GetInt(Key("BaselineQuest"), -1, -1, std::numeric_limits<std::int32_t>::max());
}

std::int32_t QuestCounterData::current() const {
  const std::int32_t since = baseline();
  if (since < 0) return counter();
  // Baseline 40 and counter 43 give 3 plus countAfterReset; a counter below the baseline adds 0,
  // not a negative count.
  return engine::SatAdd(countAfterReset(), std::max(0, engine::SatSub(counter(), since)));
}

void QuestCounterData::OnResetQuest() { SavePrefs::SetInt(Key("BaselineQuest"), baselineSource()); }
